/*
 * Runs the part that results popups share: a delayed jingle on push, then a routine that locks the
 * close buttons, waits for the derived screen's Animate and unlocks them.
 */
#include "table/screens/results/aui_results_popup.h"

#include "base/log.h"
#include "game/flow/game_store.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

constexpr float kJingleDelay = 0.2f;

} // namespace

void AUIResultsPopup::OnPush(const std::any& data) {
    AUIPopup::OnPush(data);
    AudioManager::Instance().PlayAudioClipDelay(Sfx::RoundResultsPopup, kJingleDelay);
    _Sequence.Replace(HoldButtons());
}

void AUIResultsPopup::OnPop() {
    AUIPopup::OnPop();
    // Without this the routine could go on animating and wake the buttons of a popup that has been
    // popped.
    _Sequence.Stop();
}

const GameStore& AUIResultsPopup::FinishedRoundStore() {
    if (!GameStore::Instance())
        throw Error("[AUIResultsPopup] There is no game to show the results of.");
    return *GameStore::Instance();
}

Routine AUIResultsPopup::HoldButtons() {
    // Derived classes fill _CloseButtons; a button left out stays usable during the animation.
    for (const Button& button : _CloseButtons)
        button.SetInteractable(false);
    try {
        co_await Animate();
    } catch (const std::exception& error) {
        // These buttons are the only way on.
        Log::Exception(error);
    }
    for (const Button& button : _CloseButtons)
        button.SetInteractable(true);
}

} // namespace spades

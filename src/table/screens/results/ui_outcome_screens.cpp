/*
 * Shows the outcome of a game and passes the player on. Victory closes by itself after a set time
 * and opens the end score screen, while defeat waits for the player and leads to the leagues in
 * competitive mode or to a new game in other modes.
 */
#include "table/screens/results/ui_outcome_screens.h"

#include "app/model/app_events.h"
#include "app/model/screen_payloads.h"
#include "foundation/localization/localization.h"
#include "game/flow/game_store.h"
#include "table/audio/audio_manager.h"
#include "table/seats/seat_portrait.h"

namespace spades {
namespace {

constexpr float kDefeatJingleDelay = 0.2f;

} // namespace

void UIVictoryScreen::OnPush(const std::any& data) {
    AUIScreen::OnPush(data);
    _HandedOver = false;
    SeatPortrait::ShowAll(Self());
    PlaySound(Sfx::VictoryScreen);
    // The timer may fire after the screen was closed another way; _HandedOver then keeps OnClose
    // from pushing the end score a second time.
    After(AnimTime, [this] { OnClose(); });
    PushFinished();
}

void UIVictoryScreen::OnClose() {
    if (!IsOpen() || std::exchange(_HandedOver, true))
        return;
    AUIScreen::OnClose();
    PushScreen(ScreenIDs::EndScoreScreen, Layers::EndScore, UIEndScoreData{.Victory = true});
}

void UIVictoryScreen::OnPop() {
    AUIScreen::OnPop();
    _Animator.SetTrigger("Close");
    // PopFinished is held back by PopDelay to leave time for the Close animation.
    After(PopDelay, [this] { PopFinished(); });
}

void UIDefeatScreen::Fill(const std::any&) {
    // Without a running game _GameMode keeps its last value.
    if (const Game* game = GameStore::RunningGame())
        _GameMode = game->GameMode();
    const bool competitive = _GameMode == EGameMode::Competitive;
    SetLocalizedText(_NextBtn.Caption(), competitive ? Text::CONTINUE : Text::NEW_GAME);
    _BgButton.SetInteractable(!competitive);
    AudioManager::Instance().PlayAudioClipDelay(Sfx::DefeatPopup, kDefeatJingleDelay);
}

void UIDefeatScreen::Continue() {
    OnClose();
    // In competitive mode OnClose has already pushed the leagues screen, so no new game is started
    // here.
    if (_GameMode != EGameMode::Competitive)
        Dispatcher::Dispatch(StartNewGameEvent{_GameMode, EGameOrigin::Normal});
}

void UIDefeatScreen::OnClose() {
    AUIPopup::OnClose();
    if (_GameMode == EGameMode::Competitive)
        PushScreen(ScreenIDs::Leagues, Layers::Leagues);
}

} // namespace spades

#include "ui/dialogs/pausing_messages.h"

#include "game/model/game_events.h"
#include "progression/leagues/model/league_looks.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/navigation/ui_manager.h"
#include "ui/widgets/pausing_popup.h"

namespace spades::UIMessageHelper {
namespace {

void ShowPausing(UIMessageData data, int layer, ScreenID id = ScreenIDs::GenericMessage) {
    // The push would be dropped, and with it the answer that resumes the game.
    if (UIManager::Instance().GetScreen(id))
        return;
    const bool wasPaused = GamePausedToKeep();
    // At once, since the notice may wait for another screen to finish closing; once shown it holds the pause itself.
    Dispatcher::Dispatch(PauseGameEvent{true});
    data.HoldsGamePaused = true;
    ShowNotice(
        std::move(data), layer,
        [wasPaused] {
            if (!wasPaused)
                ResumeGameUnlessHeld();
        },
        id);
}

} // namespace

void ShowLeaguesUnavailableMode() {
    ShowPausing(Message(Text::LEAGUES_UNAVAILABLE, Text::LEAGUES_UNAVAILABLE_MODE_MSG), Layers::Message);
}

void ShowLeaguesNotAvailable(int layer) {
    ShowPausing(Message(Text::LEAGUES_UNAVAILABLE, Text::LEAGUES_UNAVAILABLE_MSG), layer);
}

void ShowSavingFailed() {
    ShowPausing(Message(Text::SAVE_FAILED, Text::SAVE_FAILED_MSG), Layers::Message, ScreenIDs::SaveFailedMessage);
}

void ShowNotEnoughLvlTiers(int layer) {
    ShowPausing(Message(Text::LEAGUES_LOCKED, Text::LEAGUES_LOCKED_MSG, kLeaguesLevel), layer);
}

} // namespace spades::UIMessageHelper

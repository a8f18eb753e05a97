#include "ui/widgets/pausing_popup.h"

#include "game/flow/game_store.h"

namespace spades {

void APausingPopup::OnPush(const std::any& data) {
    // The wand's pause is not one to keep: when it ends it leaves the game to the screens that are open by then.
    const Game* game = GameStore::RunningGame();
    _WasPaused = GameStore::InstanceExists() && GameStore::Instance()->GamePaused() &&
                 !(game && game->GamePhase() == EGamePhase::MagicWand);
    PauseGame();
    AUIPopup::OnPush(data);
}

void APausingPopup::OnPop() {
    // Ahead of the end of the pop, so that the next screen finds the game running and can pause it again.
    if (!_WasPaused)
        After(PopDelay, ResumeGameUnlessHeld);
    AUIPopup::OnPop();
}

} // namespace spades

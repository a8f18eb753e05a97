#include "ui/widgets/pausing_popup.h"

#include "game/flow/game_store.h"

namespace spades {

bool GamePausedToKeep() {
    const Game* game = GameStore::RunningGame();
    return GameStore::InstanceExists() && GameStore::Instance()->GamePaused() &&
           !(game && game->GamePhase() == EGamePhase::MagicWand);
}

void APausingPopup::OnPush(const std::any& data) {
    _WasPaused = GamePausedToKeep();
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

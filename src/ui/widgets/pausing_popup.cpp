#include "ui/widgets/pausing_popup.h"

#include "game/flow/game_store.h"

namespace spades {

void APausingPopup::OnPush(const std::any& data) {
    _WasPaused = GameStore::InstanceExists() && GameStore::Instance()->GamePaused();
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

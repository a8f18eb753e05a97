#pragma once

#include "game/flow/game_screens.h"
#include "ui/model/screen_ids.h"

namespace spades {

// Opens on the screen stack what a running game asks for.
class GameScreens final : public IGameScreens {
public:
    void ShowBidding() override;
    void ShowRoundResults() override;
    void ShowDisconnectNotice() override;
    Routine ShowNilNotice(int seat) override;
    Routine ShowWandInfo() override;
    void ResumeGame() override;

private:
    RoutineSlot _Bidding;
};

// Whether the screen is neither open nor waiting to be. One that failed to open is closed, so nobody waits for ever.
bool IsScreenClosed(ScreenID id);
Routine WaitUntilClosed(ScreenID id);

} // namespace spades

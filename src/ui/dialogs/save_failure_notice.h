#pragma once

#include "engine/owner.h"
#include "engine/routine.h"

namespace spades {

// Tells the player when the game can no longer save, since all progress from then on would be lost while the game
// looks fine: once as saving starts to fail, and again only after it has worked in between. It waits for the screens to
// be ready, so that a failure during start-up is told over the first screen.
class SaveFailureNotice : public Owner {
public:
    SaveFailureNotice();

private:
    Routine ShowWhenPossible();

    RoutineSlot _Showing;
};

} // namespace spades

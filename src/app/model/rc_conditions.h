#pragma once

#include "base/record.h"

// The rc_ headers hold the values of remote configuration. Members are named as the service sends them, and one that
// it leaves out is zero. What the game uses until the service says otherwise is each type's GetDefault.
namespace spades {

// How far a player must have come before something is offered.
struct RC_AvailabilityConditions {
    int session = 0;
    int rounds_played = 0;
    int minutes = 0;

    bool AreMet(int sessions, int rounds) const { return sessions >= session && rounds >= rounds_played; }

    SPADES_RECORD(session, rounds_played, minutes)
};

} // namespace spades

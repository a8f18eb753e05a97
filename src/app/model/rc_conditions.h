#pragma once

#include "base/record.h"

// The rc_ headers hold the values of remote configuration. Members are named as the service sends them, and one that
// it leaves out is zero. What the game uses until the service says otherwise is each type's GetDefault.
namespace spades {

// What the service may set. A record refuses a value outside these bounds as it refuses one of the wrong type (see
// CheckRanges in base/record.h), so the service cannot make a prize take diamonds or a goal pay a hundred levels.
namespace RemoteBounds {
inline constexpr int kMostDiamonds = 100'000; // in one price, prize or reward
inline constexpr int kMostCount = 1'000;      // wands, spins, games, wins or levels
inline constexpr int kMostExperience = 1'000; // paid at once
inline constexpr int kMostWeight = 1'000'000; // the chance of a wheel's slice
inline constexpr int kMostPercent = 100;
} // namespace RemoteBounds

// How far a player must have come before something is offered.
struct RC_AvailabilityConditions {
    int session = 0;
    int rounds_played = 0;
    int minutes = 0;

    bool AreMet(int sessions, int rounds) const { return sessions >= session && rounds >= rounds_played; }

    SPADES_RECORD(session, rounds_played, minutes)
};

} // namespace spades

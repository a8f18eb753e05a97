#pragma once

#include "driver/table_steps.h"

namespace spades {

// A round that need not be played: how both teams stood before it, and each seat's bid and tricks.
struct RoundOutcome {
    std::array<int, 2> ScoresBefore{};
    std::array<int, 2> BagsBefore{};
    std::array<int, SeatCount> Bids{};
    std::array<int, SeatCount> Tricks{};
};

// Waits for the first trick of the round, and ends the round like that. The game's own screens follow.
void EndRoundWith(Driver& app, const RoundOutcome& round);
// Ends the round in play like that, at once.
void EndRoundNow(const RoundOutcome& round);

} // namespace spades

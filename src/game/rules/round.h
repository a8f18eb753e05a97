#pragma once

#include "base/record.h"

namespace spades {

// In a team, the totals of the game; in a round record, the figures of that round.
struct TeamStats {
    int Score = 0;
    int Bags = 0;
    int P1Bids = 0;
    int P1Tricks = 0;
    int P2Bids = 0;
    int P2Tricks = 0;

    bool operator==(const TeamStats&) const = default;
    SPADES_RECORD(Score, Bags, P1Bids, P1Tricks, P2Bids, P2Tricks)
};

// The record of one finished round.
struct Round {
    int LastTrickWinner = 0;
    int StartingPlayer = 0;
    bool Won = false; // team 1 scored at least as much as team 2
    int Num = 0;      // from 1
    TeamStats Team1Stats;
    TeamStats Team2Stats;

    bool operator==(const Round&) const = default;
    SPADES_RECORD_AS("_LastTrickWinner, _StartingPlayer, _Won, _Num, _Team1Stats, _Team2Stats", LastTrickWinner,
                     StartingPlayer, Won, Num, Team1Stats, Team2Stats)
};

} // namespace spades

#pragma once

#include "game/rules/card.h"
#include "game/rules/game_options.h"

namespace spades {

// One goal as it is stored. Of the parameters, MaxBid to GameMode, only those of the goal's kind carry meaning.
struct GoalData {
    int Id = 0;
    int CurrentCount = 0;
    int RequiredCount = 0;
    int MaxBid = 0;
    int Score = 0;
    int Rounds = 0;
    ECardRank Rank{};
    ECardSuit Suit{};
    EGameMode GameMode{};
    bool Collected = false;
    std::string Type{};

    std::string ToString() const;

    bool operator==(const GoalData&) const = default;
    SPADES_RECORD(Id, CurrentCount, RequiredCount, MaxBid, Score, Rounds, Rank, Suit, GameMode, Collected, Type)
};

} // namespace spades

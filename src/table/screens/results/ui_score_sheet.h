#pragma once

#include "engine/component.h"

namespace spades {

class GameState;
class Team;
struct TeamStats;

// What the last round brought one team. The rules work the terms out; this only groups them as the sheet shows them.
struct RoundFigures {
    RoundFigures() = default;
    RoundFigures(const GameState& game, const Team& team, const TeamStats& round);

    int RoundPoints = 0;
    int NilPoints = 0;
    int Bags = 0;
    int PrevBags = 0;
    int BagsPenalty = 0;
    int TotalPoints = 0;
    int PrevTotalPoints = 0;
};

// The behaviour of the template ScoreSheet, which the round results and the end of the game share: both teams' figures
// of the last round side by side, counted up in time with a sound.
class UIScoreSheet : public Component {
public:
    enum class Rows { Points, PointsAndBags, TotalOnly };

    // Takes the figures of the game's last round, and shows the sheet as it stood before that round.
    void CalculatePoints(const GameState& game, Rows rows);
    // Ends when the totals stand. With the sounds off nothing takes any time but the opening pause.
    Routine AnimateScoring();

private:
    struct Column {
        Node Root;
        Label RoundPointsTxt = Root.Part("RoundPoints");
        Label NilPointsTxt = Root.Part("NilPoints");
        Label BagsTxt = Root.Part("Bags");
        Label BagsPenaltyTxt = Root.Part("BagsPenalty");
        Label TotalPointsTxt = Root.Part("TotalPoints");
        RoundFigures Figures{};
    };

    void CountRound(const Column& column, float seconds) const;

    std::array<Column, 2> _Columns{Column{Part("Our")}, Column{Part("Their")}};
    Rows _Rows = Rows::Points;
    int _MaxBags = 0;
};

} // namespace spades

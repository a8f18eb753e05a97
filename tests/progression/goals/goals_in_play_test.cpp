/*
 * Plays a whole game with three goals active, then recounts the player's tricks, spade breaks and
 * won rounds from the table's record and compares.
 */
#include "game/flow/game_flow_fixture.h"
#include "progression/goals/goals_manager.h"

namespace spades {
namespace {

using GoalsInPlay = GameFlowTest;

AGoal Endless(EGoalKind kind) {
    // A requirement of 1000 is out of reach in one game, so no count stops at its limit.
    return {kind, {.Id = static_cast<int>(kind), .RequiredCount = 1000}};
}

TEST_F(GoalsInPlay, AWholeGameCountsEachOfThePlayersTricksBreaksAndRoundsOnce) {
    GoalsManager& goals = GoalsManager::Instance();
    goals.Debug_GenerateGoals(Endless(EGoalKind::GoalWinTricks), Endless(EGoalKind::GoalBreakSpades),
                              Endless(EGoalKind::GoalWinRounds));
    StartGame();
    RunUntil([] { return TheGame().IsOver(); });

    int tricks = 0;
    int breaks = 0;
    int roundsWon = 0;
    for (const Round& round : TheGame().Rounds()) {
        // Rounds count from 1: round 2 covers plays 52 to 103. The whole deck is played, so a
        // first spade always exists.
        const auto plays = std::span(Table().Plays).subspan((round.Num - 1) * DeckSize, DeckSize);
        breaks += std::ranges::find_if(plays, &Card::IsSpade, &PlayedCard::Card)->PlayerID == HumanSeat;
        tricks += round.Team1Stats.P1Tricks;
        roundsWon += round.Team1Stats.Score > round.Team2Stats.Score;
    }
    // The product is zero if any count is, and a zero would prove nothing.
    ASSERT_GT(tricks * breaks * roundsWon, 0) << "this game shows too little";
    EXPECT_EQ(goals.CurrentGoals()[0].CurrentCount(), tricks);
    EXPECT_EQ(goals.CurrentGoals()[1].CurrentCount(), breaks);
    EXPECT_EQ(goals.CurrentGoals()[2].CurrentCount(), roundsWon);
}

} // namespace
} // namespace spades

/*
 * Feeds made-up bids and tricks through ScoreRound and checks points, bags, the game's outcome and
 * the round report. Bids and tricks are in seat order, with the first and third seats forming
 * Team1. Scores from earlier rounds are put in with SetStats, and the report is filled from a game
 * whose round is already scored.
 */
#include "game/model/remote_round_data.h"
#include "support/card_table.h"

#include <gtest/gtest.h>

namespace spades {
namespace {

TEST(Scoring, CountsContractsBagsAndNils) {
    struct Case {
        const char* Name;
        GameOptions Options;
        int CarriedBags;
        std::array<int, 2> Bids, Tricks;
        int Points, TotalBags;
    };
    const GameOptions low{.SandbagPenalty = true};
    const GameOptions high{.SandbagPenalty = true, .HighScore = true};
    // The failed nil: bid 3, took 2 + 2 = 4, so 30 + 1 - 100 = -69. In the short game, 2 carried
    // bags and 3 new ones make 5, turning 43 into -7; HighScore leaves 43 at the same count.
    const Case cases[] = {
        {"exact", low, 0, {3, 2}, {1, 4}, 50, 0},
        {"overtricks", low, 0, {3, 2}, {4, 3}, 52, 2},
        {"short, beside a made nil", low, 0, {4, 0}, {3, 0}, -40 + 50, 0},
        {"a failed nil's tricks count", high, 0, {0, 3}, {2, 2}, -69, 1},
        {"one nil of two", high, 0, {0, 0}, {3, 0}, 3, 3},
        {"the bag limit", low, 2, {2, 2}, {4, 3}, -7, 5},
        {"the longer game's bag limit", high, 2, {2, 2}, {4, 3}, 43, 5},
        {"no penalty", {}, 4, {2, 2}, {4, 3}, 43, 0},
    };
    for (const Case& c : cases) {
        GameState game(c.Options);
        game.EditTeamOf(HumanSeat).SetStats(100, c.CarriedBags);
        const Round& round = ScoreRound(game, {c.Bids[0], 3, c.Bids[1], 3}, {c.Tricks[0], 3, c.Tricks[1], 3});
        EXPECT_EQ(round.Team1Stats.Score, c.Points) << c.Name;
        EXPECT_EQ(game.LastRoundScore(game.Team1()).Total(), c.Points) << c.Name;
        EXPECT_EQ(game.Team1().GameStats().Score, 100 + c.Points) << c.Name;
        EXPECT_EQ(game.Team1().GameStats().Bags, c.TotalBags) << c.Name;
    }
}

TEST(Scoring, TakesOffOneBagLimitARound) {
    GameState game({.SandbagPenalty = true});
    // Bid 2, took 13: 31 points less a single 50, though 11 bags hold two limits of 5. The next
    // rounds add no bags, so the count goes to 6, costing 50 again, then to 1, costing nothing.
    EXPECT_EQ(ScoreRound(game, {1, 1, 1, 1}, {7, 0, 6, 0}).Team1Stats.Score, 31 - 50);
    EXPECT_EQ(ScoreRound(game, {3, 3, 3, 3}, {3, 3, 3, 4}).Team1Stats.Score, 60 - 50);
    EXPECT_EQ(game.Team1().GameStats().Bags, 6);
    EXPECT_EQ(ScoreRound(game, {3, 3, 3, 3}, {3, 3, 3, 4}).Team1Stats.Score, 60);
    EXPECT_EQ(game.Team1().GameStats().Bags, 1);
}

TEST(Scoring, EndsTheGameOnTheWinningScoreOrByMercy) {
    using enum EGameOutcome;
    // 250 wins only with the higher score, so 260 all plays on. Under mercy, -200 loses even
    // against -250.
    const std::tuple<int, int, bool, EGameOutcome> cases[] = {
        {249, 100, true, Undecided}, {250, 249, true, Won},   {260, 270, true, Lost},      {260, 260, true, Undecided},
        {-200, -250, true, Lost},    {-199, -200, true, Won}, {-900, 0, false, Undecided},
    };
    for (const auto& [ours, theirs, mercy, outcome] : cases) {
        GameState game({.MercyRule = mercy});
        game.EditTeamOf(HumanSeat).SetStats(ours, 0);
        game.EditTeamOf(LeftSeat).SetStats(theirs, 0);
        EXPECT_EQ(game.Outcome(), outcome) << ours << " to " << theirs;
    }
}

TEST(RoundReport, GivesLeaguePointsOnlyForWinningACompetitiveGame) {
    const std::tuple<EGameMode, int, bool, int> cases[] = {{EGameMode::Competitive, HumanSeat, true, 10},
                                                           {EGameMode::Competitive, LeftSeat, true, 0},
                                                           {EGameMode::Relaxed, HumanSeat, true, 0}};
    for (const auto& [mode, leader, ended, points] : cases) {
        GameState game({.Mode = mode});
        game.EditTeamOf(leader).SetStats(240, 0);
        // The leader passes 250 either way: 240 + 60 for the human's team, 240 + 61 for the other.
        ScoreRound(game, {3, 3, 3, 3}, {3, 3, 3, 4});
        RemoteRoundData report = RemoteRoundData::ForRoundStart(game);
        report.RecordRoundEnd(game);
        EXPECT_EQ(report.game_ended, ended);
        EXPECT_EQ(report.league_points, points);
        EXPECT_EQ(report.p4_tricks, 4);
        EXPECT_EQ(report.team2_points, 61);
    }
}

} // namespace
} // namespace spades

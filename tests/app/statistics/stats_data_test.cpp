/*
 * Checks how game statistics add up, how feats are counted from bids and tricks, and that changes
 * reach the disk. GameModeStats does the sums for one mode, and StatsData keeps one of them for
 * each mode, loaded first and then initialized. The reloads between steps show that counting goes
 * on from what was saved.
 */
#include "app/statistics/stats_data.h"
#include "game/rules/game_state.h"
#include "support/world_test.h"

namespace spades {
namespace {

using Statistics = WorldTest;

Round RoundOf(int points) {
    return {.Team1Stats = {.Score = points, .P1Bids = 3, .P2Bids = 3}, .Team2Stats = {.P1Bids = 3, .P2Bids = 3}};
}

TEST_F(Statistics, ResultsAndAveragesCarryOnAfterAReload) {
    GameModeStats stats;
    stats.AddGame(90, 260, {RoundOf(50), RoundOf(-30), RoundOf(70)});
    stats.AddGame(250, 240, {RoundOf(60), RoundOf(60), RoundOf(60), RoundOf(70)});
    EXPECT_EQ(stats.CurWinStreak, 1);
    // 3 + 4 rounds over 2 games make 3.5, cut to 3.
    EXPECT_EQ(stats.AvgRoundsPerGame, 3);

    stats = FromJson<GameModeStats>(ToJson(stats));
    // A draw counts as a loss and ends the streak. The average score becomes (90 + 250 + 0) / 3,
    // cut to 113.
    stats.AddGame(0, 0, {});
    EXPECT_EQ(stats.GamesWon, 1);
    EXPECT_EQ(stats.GamesLost, 2);
    EXPECT_EQ(stats.CurWinStreak, 0);
    EXPECT_EQ(stats.LongestWinStreak, 1);
    EXPECT_EQ(stats.HighestScore, 250);
    EXPECT_EQ(stats.AvgScore, 113);
    EXPECT_EQ(stats.MostRoundsPerGame, 4);
}

TEST_F(Statistics, FeatsAreCountedSeatBySeat) {
    // Each team: score, bags, then bid and tricks of its first and second seat.
    GameModeStats stats;
    stats.AddGame(0, 0,
                  {{.Team1Stats = {0, 0, 9, 13, 0, 0}, .Team2Stats = {0, 0, 0, 0, 0, 0}},
                   {.Team1Stats = {0, 0, 0, 1, 4, 4}, .Team2Stats = {0, 0, 2, 6, 3, 2}},
                   {.Team1Stats = {0, 0, 0, 0, 5, 4}, .Team2Stats = {0, 0, 4, 4, 4, 5}}});
    // Bids and tricks are summed by team: 9 is met with 13 and 4 with 5, but 5 is missed with 4.
    // The opponents meet 5 with 8 and 8 with 9, while their double nil in the first round counts
    // as two nils and not as a bid met.
    EXPECT_EQ(stats.TeamsBidsMet, 2);
    EXPECT_EQ(stats.OpponentBidsMet, 2);
    EXPECT_EQ(stats.NilsSuccesses, 1);
    EXPECT_EQ(stats.PartnerNilSuccesses, 1);
    EXPECT_EQ(stats.OpponentNilSuccesses, 2);
    EXPECT_EQ(stats.Shutouts, 1);
}

TEST_F(Statistics, EachModeHasItsOwnAndEveryChangeIsSaved) {
    StatsData data = StatsData::Load(StatsData::kFileName);
    data.Initialize();
    const GameState game({.Mode = EGameMode::Multiplayer});
    data.AddRecord(game);
    data.AddRoundCompleted(game);

    // Nothing above asks for a save, so both changes must have written the file themselves, and
    // Initialize must leave loaded counts alone.
    data = StatsData::Load(StatsData::kFileName);
    data.Initialize();
    EXPECT_THAT(ToJson(data), testing::StartsWith(R"({"_GameRecords":{"keys":[0,2,1],)"));
    EXPECT_EQ(data.GetStats(EGameMode::Multiplayer)->GamesLost, 1);
    EXPECT_EQ(data.GetStats(EGameMode::Multiplayer)->RoundsCompleted, 1);
    EXPECT_EQ(data.GetStats(EGameMode::Relaxed)->GamesLost, 0);
    EXPECT_EQ(data.GetStats(EGameMode{3}), nullptr);
}

} // namespace
} // namespace spades

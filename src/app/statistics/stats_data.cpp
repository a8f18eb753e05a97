/*
 * Keeps the player's statistics by game mode and saves them as games progress. A finished or
 * abandoned game goes through AddRecord to AddGame, which updates the totals, keeps each round's
 * score and then recomputes the averages from the stored games. Completed rounds are counted
 * separately, as they happen.
 */
#include "app/statistics/stats_data.h"

#include "base/saturating.h"
#include "game/rules/game_state.h"

namespace spades {
namespace {

// Saturating addition holds a full counter at its limit, where a plain increment would overflow.
void CountIf(bool happened, int& counter) {
    counter = SaturatingAdd(counter, happened ? 1 : 0);
}

bool BothMetBids(const TeamStats& team) {
    return team.P1Tricks >= team.P1Bids && team.P2Tricks >= team.P2Bids;
}

bool MadeNil(int bid, int tricks) {
    return bid == 0 && tricks == 0;
}

} // namespace

// A tie is a loss: 300 to 300 adds to GamesLost and ends the streak. LongestWinStreak is raised
// after CurWinStreak changes, so it includes this win.
void GameModeStats::AddGame(int score, int opponentScore, const std::vector<Round>& rounds) {
    const bool won = score > opponentScore;
    CountIf(won, GamesWon);
    CountIf(!won, GamesLost);
    HighestScore = std::max(HighestScore, score);
    CurWinStreak = won ? SaturatingAdd(CurWinStreak, 1) : 0;
    LongestWinStreak = std::max(LongestWinStreak, CurWinStreak);

    GameRecord& record = Games.emplace_back();
    for (const Round& round : rounds) {
        record.Rounds.push_back({{round.Team1Stats.Score}});
        CountFeats(round);
    }
    UpdateAverages();
}

void GameModeStats::CountFeats(const Round& round) {
    const TeamStats& ours = round.Team1Stats;
    const TeamStats& theirs = round.Team2Stats;
    CountIf(BothMetBids(ours), TeamsBidsMet);
    CountIf(BothMetBids(theirs), OpponentBidsMet);
    CountIf(MadeNil(ours.P1Bids, ours.P1Tricks), NilsSuccesses);
    CountIf(MadeNil(ours.P2Bids, ours.P2Tricks), PartnerNilSuccesses);
    CountIf(MadeNil(theirs.P1Bids, theirs.P1Tricks), OpponentNilSuccesses);
    CountIf(MadeNil(theirs.P2Bids, theirs.P2Tricks), OpponentNilSuccesses);
    CountIf(ours.P1Tricks == HandSize, Shutouts);
}

// Games must not be empty, which AddGame ensures by appending first. Division drops the fraction:
// games of 3 and 4 rounds give an average of 3 and a maximum of 4. The sums are 64-bit so that
// many scores can be added before the result is narrowed.
void GameModeStats::UpdateAverages() {
    std::int64_t points = 0;
    std::int64_t rounds = 0;
    std::int64_t mostRounds = 0;
    for (const GameRecord& game : Games) {
        rounds += std::ssize(game.Rounds);
        mostRounds = std::max<std::int64_t>(mostRounds, std::ssize(game.Rounds));
        for (const RecordedRound& round : game.Rounds)
            points += round.Team1Stats.Score;
    }
    AvgScore = Saturate(points / std::ssize(Games));
    AvgRoundsPerGame = Saturate(rounds / std::ssize(Games));
    MostRoundsPerGame = Saturate(mostRounds);
}

// Modes already loaded keep their figures; only missing ones get an empty entry.
void StatsData::Initialize() {
    for (const EGameMode mode : {EGameMode::Relaxed, EGameMode::Multiplayer, EGameMode::Competitive})
        if (!_GameRecords.ContainsKey(mode))
            _GameRecords.Add(mode, {});
}

void StatsData::AddRoundCompleted(const GameState& game) {
    CountIf(true, _GameRecords[game.GameMode()].RoundsCompleted);
    Save();
}

void StatsData::AddRecord(const GameState& game) {
    _GameRecords[game.GameMode()].AddGame(game.Team1().GameStats().Score, game.Team2().GameStats().Score,
                                          game.Rounds());
    Save();
}

void StatsData::Reset() {
    for (auto& [mode, stats] : _GameRecords)
        stats.Clear();
}

} // namespace spades

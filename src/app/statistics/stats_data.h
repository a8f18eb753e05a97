#pragma once

#include "base/udictionary.h"
#include "foundation/persistence/persistent_data_helper.h"
#include "game/rules/game_options.h"

namespace spades {

class GameState;
struct Round;

// What is kept of a round: the points of the player's team, which the average needs, under the keys of a whole Round.
struct RecordedRound {
    struct Points {
        int Score = 0;
        SPADES_RECORD(Score)
    };

    Points Team1Stats;

    SPADES_RECORD_AS("_Team1Stats", Team1Stats)
};

struct GameRecord {
    std::vector<RecordedRound> Rounds;

    SPADES_RECORD(Rounds)
};

// The player's record in one mode. A game counts once it has ended or been abandoned, and is won only by leading.
struct GameModeStats {
    int GamesWon = 0;
    int GamesLost = 0;
    int RoundsCompleted = 0;
    int HighestScore = 0;
    int AvgScore = 0;
    int CurWinStreak = 0;
    int LongestWinStreak = 0;
    int TeamsBidsMet = 0; // rounds in which each partner took at least their own bid
    int OpponentBidsMet = 0;
    int NilsSuccesses = 0;
    int PartnerNilSuccesses = 0;
    int OpponentNilSuccesses = 0;
    int Shutouts = 0; // rounds in which the player took every trick
    int MostRoundsPerGame = 0;
    int AvgRoundsPerGame = 0;
    std::vector<GameRecord> Games;

    void AddGame(int score, int opponentScore, const std::vector<Round>& rounds);
    void Clear() { *this = {}; }

    SPADES_RECORD(GamesWon, GamesLost, RoundsCompleted, HighestScore, AvgScore, CurWinStreak, LongestWinStreak,
                  TeamsBidsMet, OpponentBidsMet, NilsSuccesses, PartnerNilSuccesses, OpponentNilSuccesses, Shutouts,
                  MostRoundsPerGame, AvgRoundsPerGame, Games)

private:
    void CountFeats(const Round& round);
    void UpdateAverages();
};

// The statistics file. The app store owns it and feeds it.
class StatsData : public PersistentDataHelper<StatsData> {
public:
    static constexpr std::string_view kFileName = "StatsData";

    // Gives every mode an entry. Call it after loading.
    void Initialize();
    // Null for a value that is no mode.
    const GameModeStats* GetStats(EGameMode mode) const { return _GameRecords.Find(mode); }

    // These two save the file.
    void AddRoundCompleted(const GameState& game);
    void AddRecord(const GameState& game);
    void Reset();

    SPADES_RECORD(_GameRecords)

private:
    UDictionary<EGameMode, GameModeStats> _GameRecords;
};

} // namespace spades

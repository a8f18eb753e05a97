#pragma once

#include "base/date_time.h"
#include "base/udictionary.h"
#include "game/model/remote_round_data.h"
#include "game/rules/game_state.h"

namespace spades {

struct SerializedHand {
    std::vector<Card> _Cards;

    SPADES_RECORD(_Cards)
};

struct SerializedPlayer {
    int _ID = 0;
    int _AvatarID = 0;
    std::string _Seat;
    Bid _Bid;
    int _TricksWon = 0;
    std::int16_t _Order = 0;
    SerializedHand _Hand;
    int _TeamID = 0;
    bool _IsWeeklyBoss = false;

    SPADES_RECORD(_ID, _AvatarID, _Seat, _Bid, _TricksWon, _Order, _Hand, _TeamID, _IsWeeklyBoss)
};

struct SerializedTeam {
    int _ID = 0;
    int _Player1ID = 0;
    int _Player2ID = 0;
    TeamStats _GameStats;
    int _NilPenalty = 0;

    SPADES_RECORD(_ID, _Player1ID, _Player2ID, _GameStats, _NilPenalty)
};

struct SerializedTrick {
    int _Winner = 0;
    int _Lead = 0;
    int _Last = 0;
    bool _IsComplete = false;
    UDictionary<int, Card> _Cards; // by seat, in play order
    std::vector<int> _PlayOrder;

    SPADES_RECORD(_Winner, _Lead, _Last, _IsComplete, _Cards, _PlayOrder)
};

// A round's record is stored as it is.
using SerializedRound = Round;

using TrickEnded = std::function<void(const GameState&)>;

// A game rebuilt from a snapshot, ready for its next card unless its round is finished.
struct RestoredGame {
    GameState State;
    RemoteRoundData Report;
};

// The saved form of a game in progress, taken after every card and every round. It comes back from a file, so nothing
// in it is trusted until Valid has said so.
struct SerializedGame {
    static constexpr int CurrentVersion = 5;

    // The default snapshot holds no game and is not valid.
    SerializedGame() = default;
    SerializedGame(const GameState& game, const RemoteRoundData& report, DateTime now);

    // Whether this is the current version, and its players, teams and cards make a game that can be played on.
    bool Valid() const;

    // Whether it is valid and was taken while the game was under way.
    bool CanResume() const;

    // Rebuilds the game in phase Play. A complete trick is cleared from the table, and credited first if the snapshot
    // caught it before it was collected. Throws when the snapshot is not valid.
    //
    // A snapshot is taken with a trick's last card, and the game finishes that trick a moment later; the restore
    // finishes it at once, and tells `trickEnded` at the point where the game would have told the trick's end.
    RestoredGame Restore(const TrickEnded& trickEnded = {}) const;

    DateTime TimeAtSerialization() const { return DateTime::FromBinary(_TimeAtSerialization); }

    std::vector<SerializedPlayer> _Players;
    std::vector<Card> _DiscardedCards;
    std::vector<int> _TrickWinHistory;
    SerializedTeam _Team1;
    SerializedTeam _Team2;
    SerializedTrick _CurrentTrick;
    RemoteRoundData _CurRemRoundData;
    std::vector<SerializedRound> _Rounds;
    int _Seed = 0;
    int _CurrentPlayerId = 0;
    int _StartingPlayerId = 0;
    int _PrevPlayerId = 0;
    int _TurnCount = 0;
    bool _RoundFinished = false;
    bool _Highscore = false;
    bool _SpadesBroken = false;
    std::string _Uuid;
    EGameMode _GameMode = EGameMode::Relaxed;
    EGamePhase _GamePhase = EGamePhase::None;
    bool _SandbagPenalty = false;
    bool _OnlineDisconnect = false;
    bool _MercyRule = false;
    bool _PartnerHandRevealed = false; // only keeps its place in the file
    int _WinScore = 0;
    int _NilPoints = 0;
    int _SandBagPoints = 0;
    std::int64_t _TimeAtSerialization = 0;
    int _Version = 0;

    SPADES_RECORD(_Players, _DiscardedCards, _TrickWinHistory, _Team1, _Team2, _CurrentTrick, _CurRemRoundData, _Rounds,
                  _Seed, _CurrentPlayerId, _StartingPlayerId, _PrevPlayerId, _TurnCount, _RoundFinished, _Highscore,
                  _SpadesBroken, _Uuid, _GameMode, _GamePhase, _SandbagPenalty, _OnlineDisconnect, _MercyRule,
                  _PartnerHandRevealed, _WinScore, _NilPoints, _SandBagPoints, _TimeAtSerialization, _Version)
};

} // namespace spades

#pragma once

#include "game/rules/deck.h"
#include "game/rules/game_phase.h"
#include "game/rules/team.h"
#include "game/rules/thrown_item.h"
#include "game/rules/trick.h"

#include <functional>
#include <vector>

namespace spades {

struct SerializedGame;

enum class EGameOutcome { Undecided, Won, Lost };

// A whole game as a plain value: the table, the scores, and the steps that move them. It knows no clock, event or
// scene, and a copy is independent of the original, so a worker thread can think about one while the game goes on.
//
// A round is StartRound, DealCards, four times PlaceBid, then thirteen times (four times PlayCard, CollectTrick and,
// while cards are left, StartNextTrick), and EndRound. The flow, which announces each moment as it happens, takes the
// smaller steps these are made of.
class GameState {
public:
    using PlayerList = std::array<std::reference_wrapper<const Player>, SeatCount>;

    explicit GameState(const GameOptions& options = {}, std::string uuid = {});

    // Options.
    const GameOptions& Options() const { return _Options; }
    EGameMode GameMode() const { return _Options.Mode; }
    bool MercyRule() const { return _Options.MercyRule; }
    bool SandbagPenalty() const { return _Options.SandbagPenalty; }
    bool HighScore() const { return _Options.HighScore; }
    int WinScore() const { return _Options.WinScore; }
    int NilPoints() const { return _Options.NilPoints; }
    int SandBagPoints() const { return _Options.SandBagPoints; }
    const std::string& Uuid() const { return _Uuid; }

    // Seats. GetPlayer and TeamOf throw for an id that is no seat; FindPlayer answers null.
    PlayerList Players() const { return {_Team1.Player1, _Team2.Player1, _Team1.Player2, _Team2.Player2}; }
    const Player& GetPlayer(int seat) const { return seat <= LeftSeat ? TeamOf(seat).Player1 : TeamOf(seat).Player2; }
    const Player* FindPlayer(int seat) const { return IsSeat(seat) ? &GetPlayer(seat) : nullptr; }
    const Team& Team1() const { return _Team1; }
    const Team& Team2() const { return _Team2; }
    const Team& TeamOf(int seat) const {
        if (!IsSeat(seat))
            throw std::out_of_range("There is no such seat.");
        return TeamIdOf(seat) == 1 ? _Team1 : _Team2;
    }

    // Whose turn it is.
    int CurrentPlayerId() const { return _CurrentPlayerId; }
    int StartingPlayerId() const { return _StartingPlayerId; }
    int PrevPlayerId() const { return _PrevPlayerId; }
    int NextPlayer() const { return NextSeat(_CurrentPlayerId); }
    static int GetNextPlayerID(int seat) { return NextSeat(seat); }
    const Player& CurrentPlayer() const { return GetPlayer(_CurrentPlayerId); }
    const Player& StartingPlayer() const { return GetPlayer(_StartingPlayerId); }

    // The round in play.
    EGamePhase GamePhase() const { return _GamePhase; }
    int Seed() const { return _Deck.Seed(); }
    const spades::Deck& Deck() const { return _Deck; }
    const Trick& CurrentTrick() const { return _CurrentTrick; }
    const CardPile& DiscardedCards() const { return _DiscardedCards; }
    CardSet DiscardedSet() const { return _DiscardedSet; }
    const FixedList<int, HandSize>& TrickWinHistory() const { return _TrickWinHistory; }
    int TurnCount() const { return _TurnCount; }
    bool SpadesBroken() const { return _SpadesBroken; }
    bool RoundFinished() const { return _RoundFinished; }
    int BidsPlaced() const;
    int CardsInHands() const { return HeldCards().Count(); }

    // The game so far.
    const std::vector<Round>& Rounds() const { return _Rounds; }
    const Round& LastRound() const { return _Rounds.at(_Rounds.size() - 1); }
    const std::vector<ThrowItemRegistry>& ThrownItemsHistory() const { return _ThrownItemsHistory; }
    bool MagicWandInUse() const { return _MagicWandInUse; }
    bool OnlineDisconnect() const { return _OnlineDisconnect; }
    float CurrentPlayerTime() const { return _CurrentPlayerTime; }

    // Whether the seat may lead a spade: one has been played this round, or it holds nothing else.
    bool IsSpadesUnlocked(int seat) const;

    // The cards the seat may play to the current trick, as a set and in the order of its hand.
    CardSet LegalCards(int seat) const;
    CardList LegalPlays(int seat) const { return GetPlayer(seat).Hand.CardsIn(LegalCards(seat)); }
    bool IsLegalPlay(int seat, Card card) const { return LegalCards(seat).Contains(card); }

    // The current seat's legal plays as of the last GetPossibleMoves.
    const MoveList& PossibleMoves() const { return _PossibleMoves; }
    void GetPossibleMoves();

    // The terms of the last finished round's score, until the next round starts.
    RoundScore LastRoundScore(const Team& team) const;

    // The seats whose nil is unbroken, team 1 first. After EndRound these are the nils that succeeded.
    std::vector<int> UnbrokenNilSeats() const;

    // How the game stands after a finished round, seen from team 1. A tie at the winning score plays on.
    EGameOutcome Outcome() const;
    bool IsWinScoreReached() const;
    bool IsTiedAtWinScore() const;

    // Clears the table, sets the play order from the first seat, shuffles, and reduces the carried bags.
    void StartRound(int firstSeat, int seed, bool sortHighFirst);
    void DealCards();
    void PlaceBid(int seat, Bid bid);

    // AddCardToTrick, BreakSpades and PassTurn. False, with nothing changed, when the seat does not hold the card.
    bool PlayCard(int seat, Card card);
    bool AddCardToTrick(int seat, Card card);
    // True when this card is the round's first spade.
    bool BreakSpades(Card played);
    void PassTurn() { GiveTurnTo(NextPlayer()); }

    // DiscardTrick, CreditTrick and CountTrick. The complete trick stays on the table.
    void CollectTrick();
    void DiscardTrick();
    // True when the trick breaks the winner's nil.
    bool CreditTrick(int winner);
    void CountTrick() { ++_TurnCount; }

    // PassLeadToWinner and ClearTrick.
    void StartNextTrick();
    void PassLeadToWinner();
    void ClearTrick();

    // Scores both teams and records the round.
    const Round& EndRound();

    // Overwrites the totals so that Outcome gives this result; for the developer's forced end.
    void ForceOutcome(bool won);

    // Notes a throw, stamped with the current trick and round.
    void RecordThrow(int sourceSeat, int targetSeat, EThrowable throwable, float time);

    Player& EditPlayer(int seat) { return const_cast<Player&>(GetPlayer(seat)); }
    Team& EditTeamOf(int seat) { return const_cast<Team&>(TeamOf(seat)); }
    void SetGamePhase(EGamePhase phase) { _GamePhase = phase; }
    void SetMagicWandInUse(bool inUse) { _MagicWandInUse = inUse; }
    void SetOnlineDisconnect(bool disconnected) { _OnlineDisconnect = disconnected; }
    void SetCurrentPlayerTime(float seconds) { _CurrentPlayerTime = seconds; }

private:
    friend struct SerializedGame;

    CardSet HeldCards() const;
    void GiveTurnTo(int seat);
    void ResetBags();
    TeamStats SettleRound(Team& team);

    GameOptions _Options;
    std::string _Uuid;
    EGamePhase _GamePhase = EGamePhase::None;
    Team _Team1;
    Team _Team2;
    spades::Deck _Deck = spades::Deck::CreateEmpty(0);
    Trick _CurrentTrick;
    CardPile _DiscardedCards;
    CardSet _DiscardedSet;
    FixedList<int, HandSize> _TrickWinHistory;
    MoveList _PossibleMoves;
    int _StartingPlayerId = 0;
    int _CurrentPlayerId = 0;
    int _PrevPlayerId = 0;
    int _TurnCount = 0;
    bool _RoundFinished = false;
    bool _SpadesBroken = false;
    bool _OnlineDisconnect = false;
    bool _MagicWandInUse = false;
    float _CurrentPlayerTime = 0;
    std::vector<Round> _Rounds;
    std::vector<ThrowItemRegistry> _ThrownItemsHistory;
};

} // namespace spades

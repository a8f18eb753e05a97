/*
 * Moves a game through bidding, card play and trick collection. A played card leaves the hand for
 * the current trick, and DiscardTrick later copies it to the discard pile and its matching set.
 * The trick stays readable until ClearTrick, because crediting and passing the lead both ask it
 * for the winner. Legality is worked out from the hands and the trick, not from the spades-broken
 * flag.
 */
#include "game/rules/game_state.h"

namespace spades {

GameState::GameState(const GameOptions& options, std::string uuid)
    : _Options(options), _Uuid(std::move(uuid)), _Team1(1, -options.NilPoints), _Team2(2, -options.NilPoints) {}

CardSet GameState::HeldCards() const {
    return _Team1.Player1.Hand.AsSet() | _Team1.Player2.Hand.AsSet() | _Team2.Player1.Hand.AsSet() |
           _Team2.Player2.Hand.AsSet();
}

int GameState::BidsPlaced() const {
    return static_cast<int>(std::ranges::count_if(Players(), [](const Player& player) { return player.Bid.IsMade(); }));
}

bool GameState::IsSpadesUnlocked(int seat) const {
    // A spade missing from all four hands counts as played, so one lying in the current trick
    // unlocks the suit before the trick is discarded.
    const bool spadePlayed = !(CardSet::OfSuit(ECardSuit::Spades) - HeldCards()).IsEmpty();
    return spadePlayed || GetPlayer(seat).Hand.AsSet().Without(ECardSuit::Spades).IsEmpty();
}

CardSet GameState::LegalCards(int seat) const {
    const CardSet held = GetPlayer(seat).Hand.AsSet();
    // On a lead, a locked hand holds some other suit, so removing its spades leaves a choice. When
    // following, a hand without the led suit may play anything: with hearts led, a hand of clubs
    // and spades may play either.
    if (_CurrentTrick.IsEmpty())
        return IsSpadesUnlocked(seat) ? held : held.Without(ECardSuit::Spades);
    const CardSet following = held.Only(_CurrentTrick.LeadCard().Suit());
    return following.IsEmpty() ? held : following;
}

void GameState::GetPossibleMoves() {
    _PossibleMoves.clear();
    for (Card card : LegalPlays(_CurrentPlayerId))
        _PossibleMoves.push_back({card});
}

void GameState::StartRound(int firstSeat, int seed, bool sortHighFirst) {
    _DiscardedCards.clear();
    _DiscardedSet = {};
    _TrickWinHistory.clear();
    ClearTrick();
    _TurnCount = 0;
    _SpadesBroken = false;
    _RoundFinished = false;
    _StartingPlayerId = _CurrentPlayerId = firstSeat;
    for (int seat : AllSeats) {
        EditPlayer(seat).Order = PlayOrderOf(seat, firstSeat);
        EditPlayer(seat).Reset();
    }
    // Shuffle works on the cards as they lie, so a fresh pack in id order is needed for the seed
    // to give the same deal again.
    _Deck = spades::Deck(seed);
    _Deck.Shuffle(sortHighFirst);
    ResetBags();
}

void GameState::DealCards() {
    for (int dealt = 0, seat = _StartingPlayerId; dealt < SeatCount; ++dealt, seat = NextSeat(seat))
        EditPlayer(seat).Hand = Hand(_Deck.DealCards());
}

void GameState::PlaceBid(int seat, Bid bid) {
    EditPlayer(seat).Bid = bid;
    PassTurn();
}

void GameState::GiveTurnTo(int seat) {
    _PrevPlayerId = _CurrentPlayerId;
    _CurrentPlayerId = seat;
}

bool GameState::PlayCard(int seat, Card card) {
    if (!AddCardToTrick(seat, card))
        return false;
    BreakSpades(card);
    PassTurn();
    return true;
}

bool GameState::AddCardToTrick(int seat, Card card) {
    Hand& hand = EditPlayer(seat).Hand;
    if (!hand.HasCard(card))
        return false;
    // The trick goes first: it refuses a seat's second card, and that card must then stay in the hand.
    _CurrentTrick.PlayCard(seat, card);
    hand.RemoveCard(card);
    return true;
}

bool GameState::BreakSpades(Card played) {
    // The discards hold only collected tricks; the flag covers a spade already played to the trick
    // on the table.
    if (_SpadesBroken || !played.IsSpade() || !_DiscardedSet.Only(ECardSuit::Spades).IsEmpty())
        return false;
    _SpadesBroken = true;
    return true;
}

void GameState::CollectTrick() {
    DiscardTrick();
    CreditTrick(_CurrentTrick.Winner());
    CountTrick();
}

void GameState::DiscardTrick() {
    for (const PlayedCard& played : _CurrentTrick.Cards()) {
        _DiscardedCards.push_back(played.Card);
        _DiscardedSet.Add(played.Card);
    }
}

bool GameState::CreditTrick(int winner) {
    Player& player = EditPlayer(winner);
    // Read before the count rises, while the nil still stands as it did before this trick.
    const bool breaksNil = player.HasUnbrokenNil();
    ++player.TricksWon;
    return breaksNil;
}

void GameState::StartNextTrick() {
    PassLeadToWinner();
    ClearTrick();
}

void GameState::PassLeadToWinner() {
    _TrickWinHistory.push_back(_CurrentTrick.Winner());
    GiveTurnTo(_CurrentTrick.Winner());
}

void GameState::ClearTrick() {
    _CurrentTrick = {};
    _MagicWandInUse = false;
}

void GameState::RecordThrow(int sourceSeat, int targetSeat, EThrowable throwable, float time) {
    // A round is recorded when it ends, so with two rounds recorded a throw belongs to round 3.
    const int roundNumber = static_cast<int>(_Rounds.size()) + 1;
    _ThrownItemsHistory.push_back({sourceSeat, targetSeat, time, throwable, _TurnCount, roundNumber});
}

} // namespace spades

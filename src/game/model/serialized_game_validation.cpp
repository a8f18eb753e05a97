#include "game/model/serialized_game.h"

namespace spades {
namespace {

// Far beyond any real game, and far from where adding a round could overflow.
constexpr int kLargestPoints = 100'000'000;

bool Within(auto value, int lowest, int highest) {
    return std::cmp_greater_equal(value, lowest) && std::cmp_less_equal(value, highest);
}

bool TeamFits(const SerializedTeam& team, int id) {
    return team._ID == id && team._Player1ID == id && team._Player2ID == PartnerOf(id) &&
           Within(team._GameStats.Score, -kLargestPoints, kLargestPoints) &&
           Within(team._GameStats.Bags, 0, kLargestPoints) && Within(team._NilPenalty, -kLargestPoints, 0);
}

bool PlayerFits(const SerializedPlayer& player, int seat) {
    const Bid bid = player._Bid;
    return player._ID == seat && player._TeamID == TeamIdOf(seat) && Within(player._TricksWon, 0, HandSize) &&
           Within(player._Hand._Cards.size(), 0, HandSize) && Within(bid.Amount(), 0, HandSize) &&
           (bid == Bid() || bid == Bid(bid.Amount()));
}

bool SeatsFit(const SerializedGame& game) {
    return game._Players.size() == SeatCount && TeamFits(game._Team1, 1) && TeamFits(game._Team2, 2) &&
           std::ranges::all_of(AllSeats, [&](int seat) { return PlayerFits(game._Players[seat - 1], seat); }) &&
           IsSeat(game._CurrentPlayerId) && IsSeat(game._StartingPlayerId) &&
           Within(game._TrickWinHistory.size(), 0, HandSize - 1) && std::ranges::all_of(game._TrickWinHistory, IsSeat);
}

bool OptionsFit(const SerializedGame& game) {
    return game._GameMode >= EGameMode::Relaxed && game._GameMode <= EGameMode::Multiplayer &&
           Within(game._WinScore, 1, kLargestPoints) && Within(game._NilPoints, 0, kLargestPoints) &&
           Within(game._SandBagPoints, 0, kLargestPoints);
}

// The trick's seats follow each other round the table.
bool TrickFits(const SerializedTrick& trick) {
    const std::vector<int> seats = trick._Cards.Keys();
    const auto skipsASeat = [](int seat, int next) { return next != NextSeat(seat); };
    return seats == trick._PlayOrder && std::ranges::all_of(seats, IsSeat) &&
           std::ranges::adjacent_find(seats, skipsASeat) == seats.end() &&
           trick._IsComplete == (seats.size() == SeatCount);
}

// A collected trick stays on the table for a moment, when its cards already lie on top of the discards.
bool IsTrickCollected(const SerializedGame& game) {
    const std::vector<Card> cards = game._CurrentTrick._Cards.Values();
    return game._CurrentTrick._IsComplete && game._DiscardedCards.size() >= SeatCount &&
           std::equal(cards.begin(), cards.end(), game._DiscardedCards.end() - SeatCount);
}

// Every card is a real one and lies in one place only.
bool CardsFit(const SerializedGame& game) {
    const std::vector<Card> onTable = game._CurrentTrick._Cards.Values();
    std::vector<Card> cards = game._DiscardedCards;
    if (!IsTrickCollected(game))
        cards.insert(cards.end(), onTable.begin(), onTable.end());
    for (const SerializedPlayer& player : game._Players)
        cards.insert(cards.end(), player._Hand._Cards.begin(), player._Hand._Cards.end());
    return std::ranges::all_of(cards, &Card::IsWellFormed) && std::cmp_equal(CardSet::Of(cards).Count(), cards.size());
}

// Everyone has bid, holds a card for each trick still to come, and the turn is with the seat that has to play.
bool RoundCanGoOn(const SerializedGame& game) {
    const SerializedTrick& trick = game._CurrentTrick;
    const int collected = game._TurnCount;
    const bool trickCollected = IsTrickCollected(game);
    if (!Within(collected, 0, HandSize))
        return false;
    int tricksWon = 0;
    for (const SerializedPlayer& player : game._Players) {
        const int onTable = !trickCollected && trick._Cards.ContainsKey(player._ID) ? 1 : 0;
        if (!player._Bid.IsMade() || std::ssize(player._Hand._Cards) + onTable + collected != HandSize)
            return false;
        tricksWon += player._TricksWon;
    }
    const int cleared = trickCollected ? collected - 1 : collected;
    return tricksWon == collected && std::ssize(game._DiscardedCards) == collected * SeatCount && cleared < HandSize &&
           std::ssize(game._TrickWinHistory) <= cleared &&
           (trick._PlayOrder.empty() || game._CurrentPlayerId == NextSeat(trick._PlayOrder.back()));
}

} // namespace

bool SerializedGame::Valid() const {
    if (_Version != CurrentVersion || !SeatsFit(*this) || !OptionsFit(*this) || !TrickFits(_CurrentTrick) ||
        !CardsFit(*this))
        return false;
    // A finished round is never played on, and the developer's forced end finishes one with cards still in hand.
    return _RoundFinished ? !_Rounds.empty() : RoundCanGoOn(*this);
}

} // namespace spades

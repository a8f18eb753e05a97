#pragma once

#include "base/record.h"
#include "game/rules/fixed_list.h"

namespace spades {

SPADES_ENUM(ECardSuit, Spades, Hearts, Clubs, Diamonds);
SPADES_ENUM(ECardRank, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace);

inline constexpr int SuitCount = 4;
inline constexpr int RankCount = 13;
inline constexpr int DeckSize = SuitCount * RankCount;
inline constexpr int HandSize = 13;
inline constexpr std::array AllSuits{ECardSuit::Spades, ECardSuit::Hearts, ECardSuit::Clubs, ECardSuit::Diamonds};
inline constexpr std::array SideSuits{ECardSuit::Hearts, ECardSuit::Clubs, ECardSuit::Diamonds};

constexpr int Value(ECardSuit suit) {
    return static_cast<int>(suit);
}
constexpr int Value(ECardRank rank) {
    return static_cast<int>(rank);
}

// One playing card. Ids run from 0, the Two of Spades and the default card, to 51, the Ace of Diamonds. Two cards are
// equal when suit and rank are.
struct Card {
    static constexpr std::string_view Suits = "SHCD";
    static constexpr std::string_view Ranks = "23456789TJQKA";

    constexpr Card() = default;
    constexpr explicit Card(int id) : Card(id, ECardSuit(id % SuitCount), ECardRank(id / SuitCount)) {}
    constexpr Card(ECardSuit suit, ECardRank rank) : Card(Value(rank) * SuitCount + Value(suit), suit, rank) {}
    constexpr Card(int id, ECardSuit suit, ECardRank rank) : _ID(id), _Suit(suit), _Rank(rank) {}

    constexpr int ID() const { return _ID; }
    constexpr ECardSuit Suit() const { return _Suit; }
    constexpr ECardRank Rank() const { return _Rank; }
    constexpr bool IsSpade() const { return _Suit == ECardSuit::Spades; }

    // False for a card, read from a damaged file, that is in no deck.
    constexpr bool IsWellFormed() const { return _ID >= 0 && _ID < DeckSize && *this == Card(_ID); }

    // The card's strength in a trick: a trump beats the led suit, which beats the rest.
    static constexpr int GetCardValue(Card card, ECardSuit ledSuit) {
        constexpr int ledSuitBonus = 100;
        constexpr int trumpBonus = 1000;
        return Value(card._Rank) + (card._Suit == ledSuit ? ledSuitBonus : card.IsSpade() ? trumpBonus : 0);
    }

    // Rank and suit letters, as in "TS".
    std::string ToString() const { return {Ranks.at(Value(_Rank)), Suits.at(Value(_Suit))}; }

    constexpr bool operator==(const Card& other) const { return _Suit == other._Suit && _Rank == other._Rank; }

    int _ID = 0;
    ECardSuit _Suit = ECardSuit::Spades;
    ECardRank _Rank = ECardRank::Two;
    SPADES_RECORD(_ID, _Suit, _Rank)

    // As its members would be written: a game in play is saved after every card, with every card of the round.
    void WriteJson(JsonWriter& out) const;
};

// One card to play.
struct Move {
    spades::Card Card;
};

using CardList = FixedList<Card, HandSize>;
using CardPile = FixedList<Card, DeckSize>;
// The keyword tells the record from the tween of the same name.
using MoveList = FixedList<struct Move, HandSize>;

} // namespace spades

#pragma once

#include "game/rules/card_set.h"

#include <optional>

namespace spades {

class SeededRandom;

// Sorts distinct cards into Diamonds, Clubs, Hearts, Spades, and by rank inside each suit.
void SortAsHand(std::span<Card> cards, bool highFirst);

// The cards one player holds, and the questions the flow and the bots ask about them. Several queries keep the first
// card that fits, so the stored order is part of their answer: playing a card never reorders the rest.
class Hand {
public:
    static constexpr int NotFound = -1;

    Hand() = default;
    explicit Hand(std::span<const Card> cards) : _Cards(cards), _Set(CardSet::Of(cards)) {}

    void RemoveCard(Card card);
    void OrderByHighFirst(bool on) { SortAsHand(_Cards, on); }

    const CardList& Cards() const { return _Cards; }
    CardSet AsSet() const { return _Set; }
    int GetSize() const { return _Cards.size(); }
    Card GetCardAtIndex(int index) const { return _Cards[index]; }
    int GetSuitCount(ECardSuit suit) const { return _Set.Only(suit).Count(); }
    int GetNumberOfCardsOfSuit(ECardSuit suit) const { return GetSuitCount(suit); }
    bool HasCardOfSameSuit(ECardSuit suit) const { return !_Set.Only(suit).IsEmpty(); }

    // Matches by id, where every other query matches by suit and rank.
    bool HasCard(Card card) const;
    bool HasCard(int suit, int rank) const;
    int GetIndexOfCard(Card card) const;

    // The held cards that are in the set, in stored order.
    CardList CardsIn(CardSet set) const;
    std::optional<CardList> GetCardsOfSuit(ECardSuit suit) const;

    // The default card, a Two, when the suit is not held.
    Card GetHighestCardOfSuit(ECardSuit suit) const;
    int GetIndexOfHighestCardOfSuit(ECardSuit suit) const;
    int GetIndexOfLowestCardOfSuit(ECardSuit suit) const;

    // A card to play under the given one, or a high card to be rid of when its suit is not held. Never negative.
    int GetIndexOfHighestLowestPossibleCardOfSuit(Card card) const;

    // The lowest card of the given card's suit, else the lowest non-spade.
    int GetIndexOfLowestCardOverall(Card card) const;

    // The lowest non-spade, else the first card.
    int GetIndexOfLowestCardOverall() const;

    // In a sorted hand, the first spade, else the highest card.
    int GetIndexOfHighestCardOverall() const;

    // The cheapest card that beats the given one; failing that the first of its suit, then the lowest spade.
    int GetIndexOfHighEnoughCardOfSuit(Card card) const;
    bool CanBeatCard(Card card, bool canPlaySpades) const;

    Card GetRandomCard(SeededRandom& random) const;
    Card GetRandomCardNoSpades(SeededRandom& random) const;

    std::string ToString() const { return Join(' '); }
    std::string ToRemoteString() const { return Join(','); }

    bool operator==(const Hand&) const = default;

private:
    std::string Join(char separator) const;

    CardList _Cards;
    CardSet _Set;
};

// The card of the lowest or highest rank whatever its suit, the earlier one on a tie; none for an empty list.
std::optional<Card> LowestOf(const CardList& cards);
std::optional<Card> HighestOf(const CardList& cards);

} // namespace spades

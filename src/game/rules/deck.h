#pragma once

#include "game/rules/card.h"

namespace spades {

// The cards of one round that are not dealt yet. A deal is named by its seed alone, in the seed tables and in the
// round report, so the shuffle must never change.
class Deck {
public:
    // The 52 cards in id order.
    explicit Deck(int seed);

    // A deck whose cards are already in the players' hands.
    static Deck CreateEmpty(int seed);

    // Shuffles from the seed, then sorts each block of thirteen the way a hand is shown.
    void Shuffle(bool highOrder);

    // Takes the first thirteen cards.
    CardList DealCards();

    int Seed() const { return _Seed; }
    const CardPile& Cards() const { return _Cards; }

private:
    Deck() = default;

    int _Seed = 0;
    CardPile _Cards;
};

} // namespace spades

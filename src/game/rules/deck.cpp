/*
 * Turns a seed into ready-sorted hands: the constructor lays out the pack, Shuffle mixes it and
 * sorts it in blocks, and DealCards takes one block off the front.
 */
#include "game/rules/deck.h"

#include "base/seeded_random.h"
#include "game/rules/hand.h"

namespace spades {

Deck::Deck(int seed) : _Seed(seed) {
    for (int id = 0; id < DeckSize; ++id)
        _Cards.push_back(Card(id));
}

Deck Deck::CreateEmpty(int seed) {
    Deck deck;
    deck._Seed = seed;
    return deck;
}

void Deck::Shuffle(bool highOrder) {
    SeededRandom random(_Seed);
    Card* cards = _Cards.begin();
    // The order of draws decides the deal: index by index, a card swaps with itself or an earlier
    // one, so changing this loop changes what a seed deals.
    for (int index = 0; index < _Cards.size(); ++index)
        std::swap(cards[index], cards[random.Next(index + 1)]);
    for (int first = 0; first + HandSize <= _Cards.size(); first += HandSize)
        SortAsHand({cards + first, HandSize}, highOrder);
}

CardList Deck::DealCards() {
    if (_Cards.size() < HandSize)
        throw std::logic_error("The deck has too few cards to deal a hand.");
    const CardList dealt(std::span<const Card>(_Cards.begin(), HandSize));
    _Cards.erase(_Cards.begin(), _Cards.begin() + HandSize);
    return dealt;
}

} // namespace spades

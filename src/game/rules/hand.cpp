/*
 * Sorts hands and answers which card to pick from one. A Hand keeps its cards twice: a list in
 * display order and a CardSet. The set finds suits and the cards above or below another; the list
 * turns the answer into a position. Both must hold the same cards, or a card found in the set has
 * no position in the list.
 */
#include "game/rules/hand.h"

#include "base/seeded_random.h"

namespace spades {

void SortAsHand(std::span<Card> cards, bool highFirst) {
    // The set is filled before the span is overwritten. The cards must be distinct, since
    // duplicates merge in the set and would leave the end of the span unsorted.
    const CardSet all = CardSet::Of(cards);
    Card* next = cards.data();
    for (ECardSuit suit : {ECardSuit::Diamonds, ECardSuit::Clubs, ECardSuit::Hearts, ECardSuit::Spades})
        for (CardSet left = all.Only(suit); !left.IsEmpty(); left.Remove(*next++))
            *next = highFirst ? left.Highest() : left.Lowest();
}

std::optional<Card> LowestOf(const CardList& cards) {
    if (cards.empty())
        return std::nullopt;
    // Rank alone decides, with no bonus for spades; between equal ranks the earlier card in the
    // list is taken.
    return *std::ranges::min_element(cards, {}, &Card::_Rank);
}

std::optional<Card> HighestOf(const CardList& cards) {
    if (cards.empty())
        return std::nullopt;
    return *std::ranges::max_element(cards, {}, &Card::_Rank);
}

void Hand::RemoveCard(Card card) {
    const int index = GetIndexOfCard(card);
    if (index == NotFound)
        return;
    _Cards.erase(_Cards.begin() + index, _Cards.begin() + index + 1);
    _Set.Remove(card);
}

bool Hand::HasCard(Card card) const {
    // Matches by id, whereas GetIndexOfCard matches by suit and rank; for well-formed cards the
    // two agree.
    return std::ranges::find(_Cards, card._ID, &Card::_ID) != _Cards.end();
}

bool Hand::HasCard(int suit, int rank) const {
    return std::ranges::any_of(_Cards,
                               [=](Card held) { return Value(held.Suit()) == suit && Value(held.Rank()) == rank; });
}

int Hand::GetIndexOfCard(Card card) const {
    const Card* found = std::find(_Cards.begin(), _Cards.end(), card);
    return found == _Cards.end() ? NotFound : static_cast<int>(found - _Cards.begin());
}

CardList Hand::CardsIn(CardSet set) const {
    CardList cards;
    for (Card card : _Cards)
        if (set.Contains(card))
            cards.push_back(card);
    return cards;
}

std::optional<CardList> Hand::GetCardsOfSuit(ECardSuit suit) const {
    if (!HasCardOfSameSuit(suit))
        return std::nullopt;
    return CardsIn(CardSet::OfSuit(suit));
}

Card Hand::GetHighestCardOfSuit(ECardSuit suit) const {
    // A missing suit gives the default card, the Two of Spades, so check for the suit before
    // relying on the result.
    return HasCardOfSameSuit(suit) ? _Set.Only(suit).Highest() : Card();
}

int Hand::GetIndexOfHighestCardOfSuit(ECardSuit suit) const {
    return HasCardOfSameSuit(suit) ? GetIndexOfCard(_Set.Only(suit).Highest()) : NotFound;
}

int Hand::GetIndexOfLowestCardOfSuit(ECardSuit suit) const {
    return HasCardOfSameSuit(suit) ? GetIndexOfCard(_Set.Only(suit).Lowest()) : NotFound;
}

int Hand::GetIndexOfHighestLowestPossibleCardOfSuit(Card card) const {
    if (HasCardOfSameSuit(card.Suit())) {
        const Card first = CardsIn(CardSet::OfSuit(card.Suit())).front();
        // In a hand sorted low first, this picks the highest card that stays under the given one.
        // Holding 3, 8 and Queen against a Jack gives the 8; against a 2 nothing lies between, so
        // the 3 is used.
        const CardSet between = _Set & CardSet::Above(first) & CardSet::Below(card);
        return GetIndexOfCard(between.IsEmpty() ? first : between.Highest());
    }
    // Without the suit, the highest side card goes; position 0 is the answer when only spades are
    // left.
    const std::optional<Card> discard = HighestOf(CardsIn(_Set.Without(ECardSuit::Spades)));
    return discard ? GetIndexOfCard(*discard) : 0;
}

int Hand::GetIndexOfLowestCardOverall(Card card) const {
    return HasCardOfSameSuit(card.Suit()) ? GetIndexOfLowestCardOfSuit(card.Suit()) : GetIndexOfLowestCardOverall();
}

int Hand::GetIndexOfLowestCardOverall() const {
    // Spades are kept back, so a hand of nothing but spades falls to position 0.
    const std::optional<Card> lowest = LowestOf(CardsIn(_Set.Without(ECardSuit::Spades)));
    return lowest ? GetIndexOfCard(*lowest) : 0;
}

int Hand::GetIndexOfHighestCardOverall() const {
    int choice = 0;
    for (int index = 1; index < GetSize(); ++index) {
        const Card candidate = _Cards[index];
        if (candidate.IsSpade() ? !_Cards[choice].IsSpade() : candidate.Rank() > _Cards[choice].Rank())
            choice = index;
    }
    return choice;
}

int Hand::GetIndexOfHighEnoughCardOfSuit(Card card) const {
    // Without the suit, the cheapest trump is chosen; the result is NotFound when there are no
    // spades either.
    if (!HasCardOfSameSuit(card.Suit()))
        return GetIndexOfLowestCardOfSuit(ECardSuit::Spades);
    const CardSet higher = _Set & CardSet::Above(card);
    // Wins as cheaply as possible: 4, 9 and King against a 7 give the 9. Against an Ace nothing is
    // higher, so the first card of the suit in hand order is given up.
    return GetIndexOfCard(higher.IsEmpty() ? CardsIn(CardSet::OfSuit(card.Suit())).front() : higher.Lowest());
}

bool Hand::CanBeatCard(Card card, bool canPlaySpades) const {
    // Void in the suit, the hand can win only by trumping. If the card is itself a spade, this
    // test is false.
    if (!HasCardOfSameSuit(card.Suit()))
        return HasCardOfSameSuit(ECardSuit::Spades);
    return (canPlaySpades || !card.IsSpade()) && !(_Set & CardSet::Above(card)).IsEmpty();
}

Card Hand::GetRandomCard(SeededRandom& random) const {
    return _Cards[random.Next(GetSize())];
}

Card Hand::GetRandomCardNoSpades(SeededRandom& random) const {
    const CardList cards = CardsIn(_Set.Without(ECardSuit::Spades));
    if (cards.empty())
        throw std::logic_error("No non-spade cards available.");
    return cards[random.Next(cards.size())];
}

std::string Hand::Join(char separator) const {
    std::string text;
    for (Card card : _Cards) {
        if (!text.empty())
            text += separator;
        text += card.ToString();
    }
    return text;
}

} // namespace spades

#pragma once

#include "game/rules/card.h"

#include <bit>
#include <cstdint>

namespace spades {

// An unordered set of cards, one bit each. It answers "how many", "which is highest" and "is anything left above"
// without a scan.
class CardSet {
public:
    constexpr CardSet() = default;

    static constexpr CardSet OfSuit(ECardSuit suit) { return CardSet(SuitBits << Shift(suit)); }

    // The cards of the same suit that rank above, or below, the given one.
    static constexpr CardSet Above(Card card) { return CardSet(OfSuit(card.Suit())._Bits & ~(Bit(card) * 2 - 1)); }
    static constexpr CardSet Below(Card card) { return CardSet(OfSuit(card.Suit())._Bits & (Bit(card) - 1)); }

    template <typename Cards>
    static constexpr CardSet Of(const Cards& cards) {
        CardSet set;
        for (Card card : cards)
            set.Add(card);
        return set;
    }

    constexpr void Add(Card card) { _Bits |= Bit(card); }
    constexpr void Remove(Card card) { _Bits &= ~Bit(card); }
    constexpr bool Contains(Card card) const { return (_Bits & Bit(card)) != 0; }
    constexpr bool IsEmpty() const { return _Bits == 0; }
    constexpr int Count() const { return std::popcount(_Bits); }

    constexpr CardSet Only(ECardSuit suit) const { return *this & OfSuit(suit); }
    constexpr CardSet Without(ECardSuit suit) const { return *this - OfSuit(suit); }

    // The ends of a set that is not empty. Across suits they follow the order of ECardSuit.
    constexpr Card Lowest() const { return CardAt(std::countr_zero(_Bits)); }
    constexpr Card Highest() const { return CardAt(static_cast<int>(std::bit_width(_Bits)) - 1); }

    constexpr CardSet operator&(CardSet other) const { return CardSet(_Bits & other._Bits); }
    constexpr CardSet operator|(CardSet other) const { return CardSet(_Bits | other._Bits); }
    constexpr CardSet operator-(CardSet other) const { return CardSet(_Bits & ~other._Bits); }
    constexpr bool operator==(const CardSet&) const = default;

private:
    static constexpr int BitsPerSuit = 16;
    static constexpr std::uint64_t SuitBits = (1u << RankCount) - 1;

    constexpr explicit CardSet(std::uint64_t bits) : _Bits(bits) {}
    static constexpr int Shift(ECardSuit suit) { return static_cast<int>(suit) * BitsPerSuit; }
    static constexpr std::uint64_t Bit(Card card) {
        return std::uint64_t{1} << (Shift(card._Suit) + Value(card._Rank));
    }
    static constexpr Card CardAt(int bit) { return {ECardSuit(bit / BitsPerSuit), ECardRank(bit % BitsPerSuit)}; }

    std::uint64_t _Bits = 0;
};

} // namespace spades

#pragma once

#include "base/record.h"

namespace spades {

SPADES_ENUM(EBidType, None, Nil, Regular);

// The tricks a player promises. Zero is a nil; the default value is no bid yet.
class Bid {
public:
    constexpr Bid() = default;
    constexpr explicit Bid(int amount) : _Amount(amount), _BidType(amount == 0 ? EBidType::Nil : EBidType::Regular) {}

    constexpr int Amount() const { return _Amount; }
    constexpr EBidType BidType() const { return _BidType; }
    constexpr bool IsMade() const { return _BidType != EBidType::None; }
    constexpr bool IsNil() const { return _BidType == EBidType::Nil; }

    std::string ToString() const { return _BidType == EBidType::Regular ? std::to_string(_Amount) : "NIL"; }

    constexpr bool operator==(const Bid&) const = default;
    SPADES_RECORD(_Amount, _BidType)

private:
    int _Amount = 0;
    EBidType _BidType = EBidType::None;
};

} // namespace spades

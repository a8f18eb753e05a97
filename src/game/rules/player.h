#pragma once

#include "game/rules/bid.h"
#include "game/rules/hand.h"
#include "game/rules/seats.h"

namespace spades {

// One seat at the table, with its cards, bid and tricks of the current round.
struct Player {
    int ID = HumanSeat;
    int AvatarID = 0;
    spades::Bid Bid{};
    int TricksWon = 0;
    int Order = 0; // 1 to 4 in this round's play order
    spades::Hand Hand{};
    bool IsWeeklyBoss = false;

    // "S", "W", "N" or "E".
    std::string Seat() const;
    int TeamID() const { return TeamIdOf(ID); }
    int GetPartner() const { return PartnerOf(ID); }

    bool HasUnbrokenNil() const { return Bid.IsNil() && TricksWon == 0; }
    bool HasFailedNil() const { return Bid.IsNil() && TricksWon > 0; }

    // Whether the player's own bid is missed so far: too few tricks, or any trick on a nil.
    bool HasMissedBid() const { return HasFailedNil() || TricksWon < Bid.Amount(); }

    // Forgets the bid and the tricks for a new round.
    void Reset();
    std::string ToString() const;

    bool operator==(const Player&) const = default;
};

} // namespace spades

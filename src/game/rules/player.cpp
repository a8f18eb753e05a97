/*
 * Names a player's seat, describes the player in text, and clears bid and tricks while leaving
 * hand and order alone.
 */
#include "game/rules/player.h"

#include <fmt/core.h>

namespace spades {

std::string Player::Seat() const {
    constexpr std::string_view letters = "SWNE";
    // ID 3 gives "N"; an ID outside 1 to 4 throws.
    return {letters.at(ID - 1)};
}

void Player::Reset() {
    Bid = {};
    TricksWon = 0;
}

std::string Player::ToString() const {
    return fmt::format("ID: {} Hand: {} Bid: {} Order: {} TricksWon: {}", ID,
                       Hand.GetSize() == 0 ? "Empty" : Hand.ToString(), Bid.ToString(), Order, TricksWon);
}

} // namespace spades

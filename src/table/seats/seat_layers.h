#pragma once

// The sorting orders of what rises from a seat.
namespace spades::SeatLayers {

// Above the trick.
constexpr int ThrownItem = 11;
// Above the bots' cards: an emoji, the boss's message, a nil's outcome.
constexpr int Message = 24;
// Above the player's hand: the emoji wheel and the throw bars.
constexpr int Picker = 130;

} // namespace spades::SeatLayers

#pragma once

#include "engine/widgets.h"

// Who sits where, as the seats and the score sheets show it. The store is null before the first game.
namespace spades {

class GameStore;

namespace SeatPortrait {

// Empty while a bot's seat is not taken.
Sprite Picture(const GameStore* store, int seat);
Sprite Background(const GameStore* store, int seat);

// Fills every `Avatar` below the object that is named "Face1" to "Face4", from the running game.
void ShowAll(const Node& root);

} // namespace SeatPortrait

} // namespace spades

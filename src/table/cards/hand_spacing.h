#pragma once

#include <vector>

namespace spades {

// How far along its curve each card of a hand lies, as a fraction, given which cards are playable. A hand draws
// together as it shrinks, and leaves a wider gap after each playable card.
std::vector<float> SpreadHand(const std::vector<bool>& playable);

} // namespace spades

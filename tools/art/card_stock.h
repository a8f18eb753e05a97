#pragma once

#include "svg.h"

namespace spades::art {

constexpr double CardHalfWidth = 117;
constexpr double CardHalfHeight = 167;

/// A blank card with its soft shadow, on which `print` draws with the origin at the card's centre.
Svg DrawCard(Color top, Color bottom, Color edge, const std::function<void(Svg&)>& print);

/// The card's outline, moved inwards by `inset`.
void DrawCardFrame(Svg& svg, double inset, const Style& style);

} // namespace spades::art

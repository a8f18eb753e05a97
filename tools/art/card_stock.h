#pragma once

#include "svg.h"
#include "table/cards/card_face.h"

namespace spades::art {

constexpr double CardHalfWidth = (CardFace::Paper.Right - CardFace::Paper.Left) / 2.0;
constexpr double CardHalfHeight = (CardFace::Paper.Bottom - CardFace::Paper.Top) / 2.0;
// Where the card's centre lies on its picture.
constexpr Point CardCentre{(CardFace::Paper.Left + CardFace::Paper.Right) / 2.0,
                           (CardFace::Paper.Top + CardFace::Paper.Bottom) / 2.0};

/// A blank card with its soft shadow, on which `print` draws with the origin at the card's centre.
Svg DrawCard(Color top, Color bottom, Color edge, const std::function<void(Svg&)>& print);

/// The card's outline, moved inwards by `inset`.
void DrawCardFrame(Svg& svg, double inset, const Style& style);

} // namespace spades::art

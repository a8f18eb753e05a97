/*
 * Builds the stock for a card: faint black frames stacked into a shadow, then the filled and edged
 * sheet, then the caller's print, which lies over both.
 */
#include "card_stock.h"

#include <algorithm>

namespace spades::art {
namespace {

constexpr double CornerRadius = 18;
constexpr double SmallestCornerRadius = 7;
constexpr int ShadowDepth = 7;

} // namespace

Svg DrawCard(Color top, Color bottom, Color edge, const std::function<void(Svg&)>& print) {
    Svg svg(CardFace::Width, CardFace::Height);
    svg.At({CardCentre.X, CardCentre.Y + 2.5}, [&] {
        // The widest frame comes first and is faintest, 0.016 at spread 7 against 0.064 at 1. The
        // layers overlap, so the shadow darkens towards the card.
        for (int spread = ShadowDepth; spread > 0; --spread)
            DrawCardFrame(svg, -spread, Fill(Black, 0.072 - 0.008 * spread));
    });
    svg.At({CardCentre.X, CardCentre.Y}, [&] {
        DrawCardFrame(svg, 0, Outlined(svg.Linear({{0, top}, {1, bottom}}, {0.4, 1}), edge, 1.6));
        print(svg);
    });
    return svg;
}

void DrawCardFrame(Svg& svg, double inset, const Style& style) {
    const double halfWidth = CardHalfWidth - inset;
    const double halfHeight = CardHalfHeight - inset;
    // A negative inset enlarges the corners too: -7 gives a radius of 25, while from 11 inwards it
    // stays at 7.
    svg.Rect(-halfWidth, -halfHeight, halfWidth * 2, halfHeight * 2,
             std::max(CornerRadius - inset, SmallestCornerRadius), style);
}

} // namespace spades::art

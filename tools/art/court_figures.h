#pragma once

#include "shapes.h"

namespace spades::art {

enum class Court { Jack, Queen, King };

/// The colours a set of faces dresses one suit's court in.
struct Livery {
    Color Robe = Black;
    Color Tunic = Black;
};

constexpr double FigureHalfWidth = 57;

/// One of the twelve figures, from the crown (150 above the origin) to the chest (at the origin). The robe goes on for
/// `hem` units below the origin.
void DrawCourtFigure(Svg& svg, Court court, Suit suit, const Livery& livery, double hem);

} // namespace spades::art

#pragma once

#include "svg.h"

namespace spades::art {

/// The two counts share no factor, so no pairing of animal and hat comes round again within a year.
constexpr int BossAnimalCount = 11;
constexpr int BossHatCount = 7;

/// The head of a weekly boss, about 100 units wide around the origin, with its hat reaching 85 above it.
void DrawBoss(Svg& svg, int animal, int hat, Color hatColor);

} // namespace spades::art

#pragma once

#include "base/vec2.h"

#include <string>

namespace spades::ColorHelper {

// "RRGGBB".
std::string ColorToHex(Color color);

// Reads "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". Throws when a digit is missing or wrong.
Color HexToColor(const std::string& hex);

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

} // namespace spades::ColorHelper

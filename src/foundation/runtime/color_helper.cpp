/*
 * Converts colours to hexadecimal text and back, one byte per component. Alpha is read but not
 * written, so it is lost on a round trip.
 */
#include "foundation/runtime/color_helper.h"

#include "base/error.h"
#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace spades::ColorHelper {

namespace {

constexpr float kFullByte = 255;

long ToByte(float component) {
    // Rounds to the nearest byte, so 0.5 becomes 128, or "80". The clamp keeps the result to two
    // digits.
    return std::lround(std::clamp(component, 0.0F, 1.0F) * kFullByte);
}

float ComponentAt(const std::string& digits, std::size_t position) {
    unsigned value = 0;
    // Parsing must end exactly after the second digit, so "1G" is refused too.
    if (position + 2 > digits.size() ||
        std::from_chars(&digits[position], &digits[position + 2], value, 16).ptr != &digits[position + 2])
        throw Error("Not a hexadecimal colour: " + digits);
    return static_cast<float>(value) / kFullByte;
}

} // namespace

std::string ColorToHex(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

Color HexToColor(const std::string& hex) {
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    return {ComponentAt(digits, 0), ComponentAt(digits, 2), ComponentAt(digits, 4),
            digits.size() == 8 ? ComponentAt(digits, 6) : 1};
}

} // namespace spades::ColorHelper

#include "base/encoding.h"

#include <algorithm>
#include <array>

namespace spades {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr auto ValueOfLetter = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::int8_t i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(Alphabet[i])] = i;
    return values;
}();

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* out = text.data();
    for (size_t left = bytes.size(); left > 0; left -= std::min<size_t>(left, 3), out += 4) {
        unsigned group = *in++ << 16;
        group |= left > 1 ? *in++ << 8 : 0;
        group |= left > 2 ? *in++ : 0;
        out[0] = Alphabet[group >> 18];
        out[1] = Alphabet[(group >> 12) & 63];
        if (left > 1)
            out[2] = Alphabet[(group >> 6) & 63];
        if (left > 2)
            out[3] = Alphabet[group & 63];
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char letter : text) {
        const std::int8_t value = ValueOfLetter[static_cast<unsigned char>(letter)];
        if (value < 0)
            return std::nullopt;
        pending = (pending << 6) | static_cast<unsigned char>(value);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    return bytes;
}

} // namespace spades

/*
 * Writes bytes as Base64 text, optionally with a repeating step added to each letter, and reads
 * plain Base64 back. The SteppedBase64 constructor fills tables that give two finished letters for
 * twelve bits, and its call operator uses them for the bulk of the input, then does the tail
 * letter by letter. ToBase64 is the same encoder with zero steps. FromBase64 takes no steps off,
 * so it reads only the plain form.
 */
#include "base/encoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace spades {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Letters outside the alphabet, including '=' and line breaks, keep -1. The index is cast to
// unsigned char because a plain char may be negative.
constexpr auto ValueOfLetter = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::int8_t i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(Alphabet[i])] = i;
    return values;
}();

} // namespace

std::string ToBase64(std::string_view bytes) {
    // Static, so the tables are filled only on the first call.
    static const SteppedBase64 plain({});
    return plain(bytes);
}

SteppedBase64::SteppedBase64(const std::array<int, 8>& steps) {
    for (size_t k = 0; k < steps.size(); ++k)
        _Steps[k] = static_cast<char>(steps[k]);
    // Three bytes take two looks rather than four.
    for (size_t pair = 0; pair < _Pairs.size(); ++pair)
        for (size_t bits = 0; bits < _Pairs[pair].size(); ++bits)
            _Pairs[pair][bits] = {static_cast<char>(Alphabet[bits >> 6] + _Steps[2 * pair]),
                                  static_cast<char>(Alphabet[bits & 63] + _Steps[2 * pair + 1])};
}

std::string SteppedBase64::operator()(std::string_view bytes) const {
    // The size is rounded up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 letters. Starting
    // out full of '=' means that padding never has to be written.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* out = text.data();
    const auto* whole = in + bytes.size() / 3 * 3;
    // Whole groups of three without a question each. Two groups at a time, a round of eight letters, come from one
    // read of eight bytes, while eight are left to read.
    for (const auto* last = in + bytes.size() - std::min<size_t>(bytes.size(), 8); in + 6 <= whole && in < last;
         in += 6, out += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, in, sizeof word);
        // The first byte must be the highest for the shifts below to yield the letters in order.
        if constexpr (std::endian::native == std::endian::little)
            word = __builtin_bswap64(word);
        // Four lots of twelve bits use the upper 48 bits. The lowest 16 belong to the next two
        // bytes, which are read again in the next round.
        std::memcpy(out, _Pairs[0][word >> 52].data(), 2);
        std::memcpy(out + 2, _Pairs[1][(word >> 40) & 4095].data(), 2);
        std::memcpy(out + 4, _Pairs[2][(word >> 28) & 4095].data(), 2);
        std::memcpy(out + 6, _Pairs[3][(word >> 16) & 4095].data(), 2);
    }
    // The rest, fewer than a round and a half, and the padding, letter by letter.
    const size_t stepped = static_cast<size_t>(out - text.data());
    for (; in != whole; in += 3, out += 4) {
        const unsigned group = in[0] << 16 | in[1] << 8 | in[2];
        for (int letter = 0; letter < 4; ++letter)
            out[letter] = Alphabet[(group >> (18 - 6 * letter)) & 63];
    }
    // One byte left gives two letters: "M", 77, becomes 19 and 16, so "TQ==".
    if (const size_t left = bytes.size() % 3) {
        const unsigned group = in[0] << 16 | (left > 1 ? in[1] << 8 : 0);
        out[0] = Alphabet[group >> 18];
        out[1] = Alphabet[(group >> 12) & 63];
        if (left > 1)
            out[2] = Alphabet[(group >> 6) & 63];
    }
    // Padding is stepped like any letter.
    for (size_t i = stepped; i < text.size(); ++i)
        text[i] = static_cast<char>(text[i] + _Steps[i % _Steps.size()]);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    // At most two '=' are removed; a third stays and is refused by the table. Empty text gives
    // empty bytes.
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
            // The cast keeps only the low eight bits, so older bits in pending do no harm. For
            // "TQ" twelve bits arrive, eight become 77, and the last four are dropped.
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    return bytes;
}

} // namespace spades

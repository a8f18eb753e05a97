#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spades {

std::string ToBase64(std::string_view bytes);

// Base64 with a step added to each letter, modulo 256, by its place in a round of eight letters, in the one pass that
// makes the letters: the save files are written so, a game in play after every card.
class SteppedBase64 {
public:
    explicit SteppedBase64(const std::array<int, 8>& steps);
    std::string operator()(std::string_view bytes) const;

private:
    // For each pair of letters in a round, the two letters of every twelve bits, each with its step.
    std::array<std::array<std::array<char, 2>, 4096>, 4> _Pairs;
    std::array<char, 8> _Steps;
};

// Nothing when the text is not standard, padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

// The CRC-32 of zlib. It is ours so that the compiler can work out the values of hashed enumerations.
constexpr std::uint32_t Crc32(std::string_view bytes) {
    constexpr std::uint32_t OfNibble[] = {0x00000000, 0x1DB71064, 0x3B6E20C8, 0x26D930AC, 0x76DC4190, 0x6B6B51F4,
                                          0x4DB26158, 0x5005713C, 0xEDB88320, 0xF00F9344, 0xD6D6A3E8, 0xCB61B38C,
                                          0x9B64C2B0, 0x86D3D2D4, 0xA00AE278, 0xBDBDF21C};
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        crc = (crc >> 4) ^ OfNibble[crc & 15];
        crc = (crc >> 4) ^ OfNibble[crc & 15];
    }
    return ~crc;
}

// The number by which a name is known in tables: its CRC-32 as a signed value.
constexpr std::int32_t NameHash(std::string_view name) {
    return static_cast<std::int32_t>(Crc32(name));
}

} // namespace spades

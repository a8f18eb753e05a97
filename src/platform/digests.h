#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Digests and encodings. Byte sequences travel in strings.
namespace spades {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// 40 lower-case hexadecimal digits.
std::string HmacSha1Hex(std::string_view key, std::string_view message);

// One gzip member. It carries no time stamp, so equal input gives equal output.
std::string Gzip(std::string_view bytes);

// Nothing when the bytes are not one whole gzip member, or unpack to an absurd size.
std::optional<std::string> Gunzip(std::string_view bytes);

// Percent-encodes all but letters, digits and "-._~", so that the text can stand in any part of an address.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

// The text of the version 4 GUID made of these random bits. Device::NewGuid draws them.
std::string GuidText(std::uint64_t high, std::uint64_t low);

} // namespace spades

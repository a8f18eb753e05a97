#pragma once

#include <string_view>

namespace spades {

// Whether the game may send requests to this address: HTTPS anywhere, plain HTTP only to this machine.
bool IsPermittedUrl(std::string_view url);

// Whether scheme, host and port all agree.
bool IsSameOrigin(std::string_view first, std::string_view second);

// Whether the text is an IPv4 address in dotted form.
bool IsIPv4Address(std::string_view text);

} // namespace spades

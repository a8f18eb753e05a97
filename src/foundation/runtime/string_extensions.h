/*
 * Removes white space from UTF-8 text, decoding it first so that multi-byte spaces go too.
 */
#pragma once

#include "platform/unicode.h"

namespace spades::StringExtensions {

inline std::string RemoveWhitespace(std::string_view input) {
    std::u32string characters = DecodeUtf8(input);
    std::erase_if(characters, IsWhiteSpace);
    return EncodeUtf8(characters);
}

} // namespace spades::StringExtensions

#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

// For this folder's source files only: public headers never include it.
namespace spades {

// Ill-formed sequences become U+FFFD.
inline icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

inline std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

} // namespace spades

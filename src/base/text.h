#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace spades {

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Case rules of plain ASCII, for codes and ids. Text that players read goes through platform/locale.h.
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// A decimal number with an optional sign and surrounding blanks. Anything else, or an overflow, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The shortest decimal text that reads back as the same number.
std::string NumberText(float value);
std::string NumberText(double value);

// The text form of a string, a number, a named enumeration or anything with a ToString().
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(value);
    else if constexpr (std::is_floating_point_v<T>)
        return NumberText(value);
    else if constexpr (std::is_enum_v<T>)
        return ToString(value);
    else
        return value.ToString();
}

// Replaces "{0}", "{1}" ... by the arguments; "{0:00}" pads with zeros. The format may come from a translation, so
// whatever is not the placeholder of an argument stays as it is.
std::string FormatComposite(std::string_view format, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::vector<std::string> texts{TextOf(arguments)...};
    return FormatComposite(format, texts);
}

} // namespace spades

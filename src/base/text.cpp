/*
 * Text helpers whose results don't depend on the locale. The three public parsers share
 * ParseNumber, which accepts a text only if all of it, apart from surrounding blanks, is the
 * number. FormatComposite walks a format and hands what stands between braces to Fill, which uses
 * ParseNumber for the index; when Fill gives nothing, the brace is copied as plain text.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace spades {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and therefore fails instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached as well, or "12a" would pass as 12. Empty text and overflow come
    // back as errors.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    // Bytes outside the 26 letters stay, so UTF-8 sequences survive. From 'A' to 'a', 'C' is 2
    // letters in and becomes 'c'.
    for (char& letter : result)
        if (letter >= from && letter < from + 26)
            letter = static_cast<char>(letter - from + to);
    return result;
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const std::string> arguments) {
    const size_t colon = placeholder.find(':');
    // Without a colon, substr(0, npos) takes the whole placeholder. A negative index fails to
    // parse as size_t.
    const auto index = ParseNumber<size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;
    std::string text = arguments[*index];
    if (colon != std::string_view::npos) {
        const std::string_view zeros = placeholder.substr(colon + 1);
        // The count of zeros is the least width: "7" with "00" becomes "07", while "123" stays. A
        // suffix holding anything but zeros is ignored.
        if (zeros.find_first_not_of('0') == std::string_view::npos && text.size() < zeros.size())
            text.insert(0, zeros.size() - text.size(), '0');
    }
    return text;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    // Blank text gives an empty view that still points into the caller's text.
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Comparing addresses finds the first piece even when a later one has the same text.
        if (&piece != pieces.data())
            result += separator;
        result += piece;
    }
    return result;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Stepping over the inserted text lets "a" become "aa" without looping for ever. An empty
    // search text would match everywhere, so it changes nothing.
    for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string ToLowerAscii(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpperAscii(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLowerAscii(a) == ToLowerAscii(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseNumber<double>(text);
    // std::from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string NumberText(float value) {
    return fmt::format("{}", value);
}

std::string NumberText(double value) {
    return fmt::format("{}", value);
}

std::string FormatComposite(std::string_view format, std::span<const std::string> arguments) {
    std::string result;
    for (size_t at = 0; at < format.size(); ++at) {
        const size_t close = format[at] == '{' ? format.find('}', at) : std::string_view::npos;
        const auto text =
            close == std::string_view::npos ? std::nullopt : Fill(format.substr(at + 1, close - at - 1), arguments);
        // After a success the scan goes on behind the closing brace, so braces inside an argument
        // are not expanded. After a failure it moves one character: with "x" as argument, "{{0}"
        // gives "{x".
        if (text) {
            result += *text;
            at = close;
        } else {
            result += format[at];
        }
    }
    return result;
}

} // namespace spades

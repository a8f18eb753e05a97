/*
 * Answers questions about UTF-8 text by converting it to ICU's UTF-16 strings and, where text is
 * returned, back again. Comparisons build on FoldCase, and the pattern search on IsValidUtf8.
 * Nothing here keeps state between calls.
 */
#include "platform/unicode.h"

#include "base/error.h"
#include "platform/icu_text.h"

#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>

namespace spades {

namespace {

std::string Normalise(std::string_view text, UNormalization2Mode mode) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU's "nfc" data serves both directions, and the mode chooses between composing and
    // decomposing. If it cannot be loaded, the text comes back unchanged.
    const icu::Normalizer2* normaliser = icu::Normalizer2::getInstance(nullptr, "nfc", mode, status);
    return U_SUCCESS(status) ? FromIcu(normaliser->normalize(ToIcu(text), status)) : std::string(text);
}

bool HasCategory(char32_t character, UCharCategory category) {
    return u_charType(static_cast<UChar32>(character)) == category;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    // Ill-formed bytes turn into U+FFFD on the way in, so they do not come back the same; a U+FFFD
    // that was really in the text does.
    return FromIcu(ToIcu(text)) == text;
}

std::u32string DecodeUtf8(std::string_view text) {
    const icu::UnicodeString units = ToIcu(text);
    std::u32string characters;
    // Steps by whole characters, not UTF-16 units: U+1F600 takes two units, so the index goes from
    // 0 to 2 and one element is added.
    for (int32_t index = 0; index < units.length(); index = units.moveIndex32(index, 1))
        characters.push_back(static_cast<char32_t>(units.char32At(index)));
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    icu::UnicodeString units;
    for (const char32_t character : characters)
        units.append(static_cast<UChar32>(character));
    return FromIcu(units);
}

int CountCharacters(std::string_view text) {
    return ToIcu(text).countChar32();
}

bool IsDecimalDigit(char32_t character) {
    return HasCategory(character, U_DECIMAL_DIGIT_NUMBER);
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character)) != 0;
}

bool IsControl(char32_t character) {
    return HasCategory(character, U_CONTROL_CHAR);
}

bool IsNonSpacingMark(char32_t character) {
    return HasCategory(character, U_NON_SPACING_MARK);
}

std::string Decompose(std::string_view text) {
    return Normalise(text, UNORM2_DECOMPOSE);
}

std::string Compose(std::string_view text) {
    return Normalise(text, UNORM2_COMPOSE);
}

std::string FoldCase(std::string_view text) {
    // Full folding can change the length: "Straße" and "STRASSE" both become "strasse".
    return FromIcu(ToIcu(text).foldCase());
}

bool EqualsFolded(std::string_view first, std::string_view second) {
    return FoldCase(first) == FoldCase(second);
}

bool ContainsFolded(std::string_view text, std::string_view part) {
    return FoldCase(text).find(FoldCase(part)) != std::string::npos;
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    // Needs a name of its own, because the matcher refers to the subject without copying it.
    const icu::UnicodeString subject = ToIcu(text);
    icu::RegexMatcher matcher(ToIcu(pattern), subject, 0, status);
    // Checked before the text is, so a malformed pattern throws even when the text is ill-formed.
    if (U_FAILURE(status))
        throw Error("Malformed regular expression: " + std::string(pattern));
    return IsValidUtf8(text) && matcher.find(status);
}

} // namespace spades

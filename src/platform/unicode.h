#pragma once

#include <string>
#include <string_view>

// What Unicode says about UTF-8 text, whatever the language. What depends on the language is in Culture.
namespace spades {

bool IsValidUtf8(std::string_view text);

// One element per character (code point). Ill-formed sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CountCharacters(std::string_view text);

bool IsDecimalDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);
bool IsNonSpacingMark(char32_t character);

// Normalisation forms D and C.
std::string Decompose(std::string_view text);
std::string Compose(std::string_view text);

// Comparisons that ignore letter case in every script, by rules that no language alters.
std::string FoldCase(std::string_view text);
bool EqualsFolded(std::string_view first, std::string_view second);
bool ContainsFolded(std::string_view text, std::string_view part);

// Whether the regular expression matches somewhere in the text; "." and counts go by characters, not bytes.
// Ill-formed UTF-8 matches nothing. Throws when the pattern is malformed.
bool MatchesPattern(std::string_view text, std::string_view pattern);

} // namespace spades

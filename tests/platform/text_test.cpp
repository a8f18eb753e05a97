/*
 * Compares the text, digest and culture helpers with fixed expected values. The tests share no
 * state, so each can run alone.
 */
#include "base/encoding.h"
#include "platform/culture.h"
#include "platform/digests.h"
#include "platform/unicode.h"

#include <gmock/gmock.h>

namespace spades {
namespace {

TEST(DigestsTest, AgreeWithThePublishedExamples) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HmacSha1Hex("Jefe", "what do ya want for nothing?"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // Escaping works on UTF-8 bytes: é becomes two escapes, while ~ stays as it is.
    EXPECT_EQ(EscapeUrl("a b&c=é\n~"), "a%20b%26c%3D%C3%A9%0A~");
    EXPECT_EQ(UnescapeUrl("a%20b%26%C3%A9"), "a b&é");
}

TEST(DigestsTest, GzipReadsItsOwnAndTheGzipCommandsOutputButNothingCutShort) {
    const std::string text(20'000, 'x');
    const std::string packed = Gzip(text);
    EXPECT_EQ(Gunzip(packed), text);
    // A gzip stream ends with its length, so losing one byte spoils only the trailer; the result
    // must still be refused.
    EXPECT_EQ(Gunzip(packed.substr(0, packed.size() - 1)), std::nullopt);
    EXPECT_EQ(Gunzip(*FromBase64("H4sIAAAAAAAAAzPWMdEJKSpNBQAOYy2BCAAAAA==")), "3,4,True");
}

TEST(UnicodeTest, CountsMatchesAndFoldsByCharacter) {
    EXPECT_EQ(CountCharacters("añ😀"), 3);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ😀")), "añ😀");
    // A byte UTF-8 never uses, an overlong slash and an encoded surrogate: a lenient decoder might
    // accept the last two.
    for (const char* broken : {"ab\xff", "\xc0\xaf", "\xed\xa0\x80"})
        EXPECT_FALSE(IsValidUtf8(broken) || MatchesPattern(broken, "."));
    EXPECT_TRUE(MatchesPattern("😀😀😀", "^.{3}$"));
    // Two characters but four bytes, so counting bytes would wrongly satisfy {3,16}.
    EXPECT_FALSE(MatchesPattern("ññ", "^.{3,16}$"));
    EXPECT_TRUE(ContainsFolded("xxÄRGERxx", "ärger"));
    EXPECT_EQ(DecodeUtf8(Decompose("é")), U"e\u0301");
    EXPECT_EQ(Compose("e\u0301"), "é");
}

TEST(CultureTest, FollowsTheLanguageAndRegion) {
    EXPECT_EQ(Culture::FindSpecific("tr")->ToUpper("iyi"), "İYİ");
    EXPECT_EQ(Culture().ToUpper("iyi"), "IYI");
    EXPECT_EQ(Culture::FindSpecific("pt-br")->Name(), "pt-BR");
    EXPECT_FALSE(Culture::FindSpecific("jp"));
    EXPECT_EQ(Culture("de-DE").FormatNumber(0.225F * 100), "22,5");
    // In float arithmetic this is about 15.000001; the noise must not reach the text.
    EXPECT_EQ(Culture().FormatNumber(0.15F * 100), "15");
    EXPECT_EQ(Culture("en-US").FormatShortDate({2024, 3, 9}), "3/9/2024");
    EXPECT_EQ(Culture("en-GB").FormatShortDate({2024, 3, 9}), "09/03/2024");
    EXPECT_EQ(Culture("de").CountryName("at"), "Österreich");
    EXPECT_LT(Culture("de").SortKey("Österreich"), Culture("de").SortKey("Polen"));
    EXPECT_EQ(IsoCountryCodes().size(), 249U);
}

TEST(CultureTest, NumbersWeeksAroundNewYear) {
    const WeekRule german = Culture("de-DE").Weeks();
    const WeekRule american = Culture("en-US").Weeks();
    // 1 January 2021 is a Friday: Germany's Monday-based weeks keep it in week 53, while America
    // starts week 1 there and week 2 on Sunday the 3rd. 30 December 2024 stays in 53, although ISO
    // numbering would call it week 1.
    const std::tuple<DateTime, int, int> cases[] = {
        {{2021, 1, 1}, 53, 1},    {{2021, 1, 3}, 53, 2}, {{2021, 1, 4}, 1, 2}, {{2023, 1, 1}, 52, 1},
        {{2024, 12, 30}, 53, 53}, {{2025, 1, 1}, 1, 1},  {DateTime(), 1, 1}};
    for (const auto& [date, inGermany, inAmerica] : cases) {
        EXPECT_EQ(WeekOfYear(date, german), inGermany) << date.ToString();
        EXPECT_EQ(WeekOfYear(date, american), inAmerica) << date.ToString();
    }
}

} // namespace
} // namespace spades

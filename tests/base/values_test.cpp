/*
 * Pins down the basic values: Base64, text formatting, dates, seeded draws and weighted choice.
 * Fixed examples stand beside slow reference versions, which the Base64 tests run against each
 * length from 0 to 299. Where results depend on chance, a fixed seed makes them the same on each
 * run.
 */
#include "base/date_time.h"
#include "base/encoding.h"
#include "base/seeded_random.h"
#include "base/text.h"
#include "base/weighted_list.h"

#include <gtest/gtest.h>
#include <limits>
#include <tuple>

namespace spades {
namespace {

TEST(Base64, FollowsTheStandardAndRefusesOtherText) {
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"\xff\xfe", "//4="},
                                                         {"\xfb\xff\xbf", "+/+/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: a group of three, too much padding, a letter after the padding, and a space inside.
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Zm 8"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

// Long texts are taken several bytes at a time: every length, and every byte at every place, gives the letters of
// six bits at a time.
TEST(Base64, GivesTheSameLettersAtAnyLength) {
    // Builds the expected text one bit at a time, highest bit first, with zeros past the end. For
    // "f", 01100110, the groups are 011001 = 25 = Z and 100000 = 32 = g, and two signs of padding
    // follow.
    const auto byBits = [](std::string_view bytes) {
        constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string text;
        for (size_t bit = 0; bit < bytes.size() * 8; bit += 6) {
            unsigned value = 0;
            for (size_t i = bit; i < bit + 6; ++i)
                value = value << 1 |
                        (i < bytes.size() * 8 ? static_cast<unsigned char>(bytes[i / 8]) >> (7 - i % 8) & 1 : 0);
            text += Letters[value];
        }
        // The outer remainder turns 4 into 0 when the last group is already full.
        return text + std::string((4 - text.size() % 4) % 4, '=');
    };
    std::string bytes;
    for (int length = 0; length < 300; ++length) {
        EXPECT_EQ(ToBase64(bytes), byBits(bytes)) << length;
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes) << length;
        // As 151 is odd, 256 steps in a row go through each byte value once.
        bytes += static_cast<char>(length * 151 + 7);
    }
}

// Each letter gets the step of its place in a round of eight, wrapping past 255, whether it comes from a whole round of
// letters, from the letters left over or from the padding.
TEST(Base64, StepsEachLetterByItsPlaceAtAnyLength) {
    // The second pattern has negative and large steps: 255 moves a letter back by one, and 128 and
    // -128 give the same result.
    const std::array<int, 8> patterns[] = {{3, 7, 1, 12, 5, 9, 2, 14}, {-3, 255, 128, -128, 1, 0, 200, -77}};
    for (const auto& steps : patterns) {
        const SteppedBase64 stepped(steps);
        std::string bytes;
        for (int length = 0; length < 300; ++length) {
            std::string expected = ToBase64(bytes);
            // The sum is made as an int and then cut to its low eight bits: 'A', 65, with a step
            // of 255 makes 320, which becomes 64, '@'. Padding signs are stepped like letters.
            for (size_t i = 0; i < expected.size(); ++i)
                expected[i] = static_cast<char>(static_cast<unsigned char>(expected[i]) + steps[i % 8]);
            EXPECT_EQ(stepped(bytes), expected) << length;
            bytes += static_cast<char>(length * 151 + 7);
        }
    }
}

TEST(Format, FillsPlaceholdersOnceAndLeavesTheRest) {
    // The "{0}" put in for {1} is not filled in turn. {2} has no argument, and {x} and the open
    // brace are no placeholders, so they stay.
    EXPECT_EQ(Format("{1} of {0:00} {2} {x} {", 5, "{0}"), "{0} of 05 {2} {x} {");
}

TEST(DateTime, KnowsTheCalendarAndIsoWeeks) {
    const DateTime newYear(2027, 1, 1, 13, 5, 9);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(newYear.DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(newYear.StartOfWeek().ToString(), "2026-12-28T00:00:00Z");
    // An ISO week belongs to the year of its Thursday. Here that is 31 December 2026, so New
    // Year's Day still lies in week 53 of 2026. For 30 December 2024 it is 2 January 2025, hence
    // week 1.
    EXPECT_EQ(std::pair(newYear.IsoWeekYear(), newYear.IsoWeek()), std::pair(2026, 53));
    EXPECT_EQ(DateTime(2024, 12, 30).IsoWeek(), 1);
    // Too large a step stops at the last year instead of overflowing.
    EXPECT_EQ(newYear.AddDays(1e300).Year(), 9999);
    EXPECT_ANY_THROW(DateTime(2026, 2, 29));
}

TEST(DateTime, ReadsItsTextAndBinaryForms) {
    const DateTime noon(2026, 3, 9, 12);
    // 13:30 at an offset of +01:30 is 12:00 in UTC, and the fraction adds half a second.
    EXPECT_EQ(DateTime::ParseIso("2026-03-09T13:30:00.5+01:30"), noon.AddSeconds(0.5));
    EXPECT_EQ(DateTime::ParseIso("2026-03-09"), noon.Date());
    for (const char* text : {"", "2026-13-01", "2026-03-09T25:00", "2026-03-09x"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;

    // The top two bits tell the kind of time: bit 62 marks UTC, and a local time sets the sign
    // bit, which makes the number negative.
    EXPECT_EQ(noon.ToBinary(), noon.Ticks() | (1ll << 62));
    EXPECT_LT(noon.ToLocalTime().ToBinary(), 0);
    EXPECT_EQ(DateTime::FromBinary(noon.ToLocalTime().ToBinary()).ToUniversalTime(), noon);
}

// Stored seeds name deals and sounds, so a seed's draws may never change: seeds of each sign, the extremes and the
// generator's own constant, each with a sum of its first 500 draws.
TEST(SeededRandom, DrawsTheSameFromEachSeedForEver) {
    // Seeds 7 and -7 draw alike, and the smallest int, which has no positive counterpart, draws
    // like the largest. Seed 0 shares its first draw with those two but not its sum, so the first
    // draw alone would not tell them apart.
    const std::tuple<int, int, std::int64_t> cases[] = {
        {0, 1559595546, 558039002889},
        {1, 534011718, 520991074711},
        {7, 822959691, 504861935755},
        {-7, 822959691, 504861935755},
        {54, 2012643656, 509513516400},
        {161803398, 1639093931, 541009061011},
        {-161803398, 1639093931, 541009061011},
        {2000000000, 224431583, 536625851580},
        {std::numeric_limits<int>::max(), 1559595546, 558038994513},
        {std::numeric_limits<int>::min(), 1559595546, 558038994513},
    };
    for (const auto& [seed, first, sum] : cases) {
        SeededRandom random(seed);
        const int drawn = random.Next();
        EXPECT_EQ(drawn, first) << seed;
        std::int64_t total = drawn;
        // Starts at 1 because the first of the 500 draws is already in the total.
        for (int i = 1; i < 500; ++i)
            total += random.Next();
        EXPECT_EQ(total, sum) << seed;
    }
}

TEST(WeightedList, DrawsByWeightAndNeverAWeightlessItem) {
    SeededRandom random(1);
    WeightedList<int> list;
    list.Add(0, 0);
    // An item of weight 0 cannot be drawn, so a list with nothing else gives no value.
    EXPECT_FALSE(list.Next(random));
    list.Add(1, 1);
    list.Add(2, 3);
    int draws[3] = {};
    for (int i = 0; i < 4000; ++i)
        ++draws[list.Next(random).value()];
    EXPECT_EQ(draws[0], 0);
    // Weight 3 of 4 in all makes about 3000 of 4000 draws.
    EXPECT_NEAR(draws[2], 3000, 100);
}

} // namespace
} // namespace spades

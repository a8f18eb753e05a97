/*
 * Checks the pure functions that choose, sum, look up and decay price floors, without starting any
 * ads. Indexes count from 0 and stay inside the list, and an empty list gives 0.
 */
#include "ads/floors/floor_rules.h"

#include <gmock/gmock.h>

namespace spades {
namespace {

TEST(FloorRules, ANewPlayerStartsByCountryThenByDefaultAndStaysInsideTheList) {
    std::vector<AdKeyValue> plain(8), withDefault(8);
    withDefault[3].Countries = {"US", "GB"};
    withDefault[5].Countries = {"GB"};
    withDefault[6] = {.Value = 6, .Default = 1};

    // The result is the matching index plus the modifiers minus 1, kept within the list. GB
    // matches entry 3 before entry 5, so 3 + 0 - 1 = 2. Lower-case gb matches no country and falls
    // back to the default at 6, giving 5. The INT_MAX and INT_MIN rows require the sum not to
    // overflow.
    const struct {
        const std::vector<AdKeyValue>& Floors;
        const char* Country;
        int Modifiers, Index;
    } cases[] = {{withDefault, "GB", 0, 2},
                 {withDefault, "GB", 1, 3},
                 {withDefault, "gb", 0, 5},
                 {withDefault, "FR", INT_MAX, 7},
                 {withDefault, "FR", INT_MIN, 0},
                 {plain, "GB", 0, 0},
                 {plain, "GB", 3, 2}};
    for (const auto& [floors, country, modifiers, index] : cases)
        EXPECT_EQ(FirstFloorIndex(floors, country, modifiers), index) << country << " " << modifiers;
    EXPECT_EQ(FirstFloorIndex({}, "GB", 5), 0);
}

TEST(FloorRules, ModifiersCountOnlyWhereTheyApply) {
    const std::vector<KvpModifiers> modifiers{{"minimum_os", 1, "30.0"},     {"minimum_os", 10, "30.1"},
                                              {"minimum_os", 100, "thirty"}, {"no_restriction", -1000, ""},
                                              {"unheard_of", 5000, ""},      {"minimum_os", 200, "99999.0"}};
    // 100 + 200 = 300. System version 30 adds the 1, and the flag passed as true brings in -1000:
    // 301 - 1000 = -699.
    EXPECT_EQ(SumOfModifiers(modifiers, 29, false), 300);
    EXPECT_EQ(SumOfModifiers(modifiers, 30, false), 301);
    EXPECT_EQ(SumOfModifiers(modifiers, 31, true), -699);
}

TEST(FloorRules, APriceFindsTheFirstFloorItReaches) {
    const std::vector<AdKeyValue> floors{{1, 0, 5}, {2, 0, 3}, {3, 0, 2}, {4, 0, 1}}, unordered{{1, 0, 3}, {2, 0, 9}};
    // A price equal to a floor reaches it. NAN reaches none and gets the last index, as a price
    // below every floor does.
    for (const auto& [price, index] : {std::pair(9.f, 0), {3.f, 1}, {2.5f, 2}, {0.1f, 3}, {NAN, 3}})
        EXPECT_EQ(GetFloorIndexForValue(floors, price), index) << price;
    EXPECT_EQ(GetFloorIndexForValue(unordered, 10), 0);
    EXPECT_EQ(GetFloorIndexForValue({}, 10), 0);
}

TEST(FloorRules, DecayTakesTheLongestTimeOutPassedAndLooksAgainAtTheNext) {
    const std::vector<AdTimeout> timeouts{{24, 1}, {72, 2}, {48, -3}};
    const struct {
        double Hours;
        std::optional<int> Step;
        double NextMinutes;
    } cases[] = {{-5, {}, 29 * 60}, {10, {}, 14 * 60}, {24, 1, 24 * 60}, {50, -3, 22 * 60}, {80, 2, 1}};
    // At 50 hours the 48-hour rule is the longest passed, whatever the list order, and the 72-hour
    // rule is 22 hours away. With no later rule, as at 80 hours, the next look is one minute on.
    for (const auto& [hours, step, nextMinutes] : cases) {
        const Decay decay = DecayAfter(timeouts, TimeSpan::FromHours(hours));
        EXPECT_EQ(decay.Step, step) << hours;
        EXPECT_EQ(decay.NextLook.TotalMinutes(), nextMinutes) << hours;
    }
}

} // namespace
} // namespace spades

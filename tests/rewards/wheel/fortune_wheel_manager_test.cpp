/*
 * Tests the daily wheel without its screen: a configured table becomes slices, a weighted draw
 * picks one, its prize is granted, and diamond slices are multiplied for the next spin. The day's
 * wheel is saved, so a second start with the same clock carries on with it and takes only the
 * weights from the new table. Midnight brings fresh slices and spins. Grants are read from a list
 * that belongs to the current launch, so those made before a restart are not in it.
 */
#include "rewards/avatars/avatar_manager.h"
#include "rewards/wheel/fortune_wheel_manager.h"
#include "support/granted_rewards.h"
#include "support/records_test.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Prize = EFortuneWheelPrize;
using Slice = FortuneWheelSliceData;

class FortuneWheel : public RecordsTest {
protected:
    static FortuneWheelManager& Wheel() { return FortuneWheelManager::Instance(); }
    static std::vector<Slice> Slices() { return Wheel().Data().Prizes().Values(); }
    static const std::vector<std::string>& Granted() { return World::Get<GrantedRewards>().List; }

    // Starts the game with this prize table and one avatar to win, and opens the wheel.
    void Start(std::vector<RC_FortuneWheelPrize> prizes, int multiplier = 2) {
        // The relaunch comes first because it replaces the managers and the list of grants. The
        // list is then set up before the wheel can grant anything.
        Relaunch();
        World::Get<GrantedRewards>();
        // Three spins a day. The 100 reappears in the tests as the diamonds that take the place of
        // an avatar slice.
        Tamsel::FortuneWheel().Set({true, 3, 100, {multiplier, std::move(prizes)}, {}, 0});
        AvatarManager::Instance().Init({{{"dragon", 1, "", EAvatarCategory::Collectible}}, "dragon"});
        AdjustManager::Initialize({}, false, "");
        Wheel().Init();
        Wheel().CheckData();
    }
};

TEST_F(FortuneWheel, DiamondsGrowWithEachSpinUntilTheWheelIsRenewedAtMidnight) {
    // The wand has no weight, so diamonds are drawn each time: 10 before the restart, then 20 and
    // 40. The list holds the last two alone.
    const std::vector<RC_FortuneWheelPrize> table{{0, Prize::MagicWand, 1, 0}, {5, Prize::Diamonds, 10, 7}};
    Start(table);
    Wheel().Spin();
    Start(table);
    Wheel().Spin();
    EXPECT_FALSE(Wheel().IsTodayCompleted());
    Wheel().Spin();
    EXPECT_THAT(Granted(), ElementsAre("20 diamonds", "40 diamonds"));

    const DateTime midnight = Time().UtcNow().Date().AddDays(1);
    // One second earlier the wheel is still spent; at midnight itself it is renewed.
    Time().SetUtcNow(midnight.AddSeconds(-1));
    Wheel().CheckData();
    EXPECT_TRUE(Wheel().IsTodayCompleted());
    Time().SetUtcNow(midnight);
    Wheel().CheckData();
    EXPECT_TRUE(Wheel().Data().HasSpinsLeft());
    EXPECT_THAT(Slices(), ElementsAre(Slice{0, Prize::MagicWand, 1}, Slice{5, Prize::Diamonds, 10}));
    // Renewal resets the slices to 10 but keeps the last prize won and the total of spins.
    EXPECT_EQ(Wheel().SelectedPrize(), (Slice{5, Prize::Diamonds, 40}));
    EXPECT_EQ(Wheel().Data().TotalSpins(), 3);
}

TEST_F(FortuneWheel, EachKindOfPrizeIsGrantedAsOftenAsItsWeight) {
    // The weights add up to 50, so 300 spins should give about 180 wands and 60 rounds. The
    // unknown kind becomes an empty slice but keeps its share of the draws. Spin does not itself
    // stop at the daily three, which is what allows this many.
    Start({{0, Prize::MagicWand, 2, 30}, {1, Prize::RoundsWon, 3, 10}, {2, Prize{77}, 9, 10}});
    for (int i = 0; i < 300; ++i)
        Wheel().Spin();
    EXPECT_NEAR(static_cast<double>(std::ranges::count(Granted(), "2 wands")), 180, 30);
    EXPECT_NEAR(static_cast<double>(std::ranges::count(Granted(), "3 rounds")), 60, 25);
    EXPECT_EQ(Slices()[2], (Slice{2, Prize::None, 0}));
}

TEST_F(FortuneWheel, AvatarSlicesLastOnlyWhileThereAreAvatarsToWin) {
    // There is one avatar to win, so the second avatar slice becomes diamonds from the outset.
    // Once the avatar is won, the first becomes 100 diamonds as well, while the second has grown
    // to 200.
    Start({{0, Prize::Avatar, 0, 1}, {1, Prize::Avatar, 0, 0}});
    EXPECT_THAT(Slices(), ElementsAre(Slice{0, Prize::Avatar, 0}, Slice{1, Prize::Diamonds, 100}));
    Wheel().Spin();
    EXPECT_EQ(Wheel().PrizeAvatarID(), "dragon");
    EXPECT_TRUE(AvatarManager::Instance().IsAvatarUnlocked("dragon"));
    EXPECT_THAT(Slices(), ElementsAre(Slice{0, Prize::Diamonds, 100}, Slice{1, Prize::Diamonds, 200}));
    Wheel().Spin();
    // A spin that wins something else clears the avatar of the spin before.
    EXPECT_EQ(Wheel().PrizeAvatarID(), "");
}

TEST_F(FortuneWheel, MultipliedPrizesSaturate) {
    // The first spin multiplies the slice to 10,000,000,000, far beyond an int, so the amount has
    // to stop at the largest int.
    Start({{0, Prize::Diamonds, 100'000, 1}}, 100'000);
    Wheel().Spin();
    EXPECT_EQ(Slices()[0].PrizeQuantity, INT_MAX);
}

TEST_F(FortuneWheel, OfARepeatedSliceTheFirstCounts) {
    // The repeated entry has nearly all the weight. If that were still counted, diamonds would be
    // drawn; dropped, it leaves the wand as the one slice with any.
    Start({{0, Prize::Diamonds, 5, 0}, {0, Prize::Diamonds, 9, 1000}, {1, Prize::MagicWand, 1, 1}});
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("repeats a slice")));
    EXPECT_EQ(Slices()[0].PrizeQuantity, 5);
    Wheel().Spin();
    EXPECT_THAT(Granted(), ElementsAre("1 wands"));
}

TEST_F(FortuneWheel, ADrawThatIsNoSliceIsReportedAndUsesNoSpin) {
    // Fixes today's wheel with slice 0 alone. The tables below then change just the draw: no
    // entries, no weight, and a number that this wheel lacks.
    Start({{0, Prize::Diamonds, 5, 1}});
    const std::vector<RC_FortuneWheelPrize> tables[] = {{}, {{0, Prize::Diamonds, 5, 0}}, {{9, Prize::Diamonds, 5, 1}}};
    for (const auto& table : tables) {
        Start(table);
        // Starting with such a table may report something too, and only what Spin reports is to be
        // counted.
        Telemetry::Clear();
        EXPECT_FALSE(Wheel().Spin());
        EXPECT_EQ(Wheel().Data().SpinCount(), 0);
        EXPECT_THAT(Granted(), IsEmpty());
        EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("[FortuneWheelManager]")));
    }
}

TEST_F(FortuneWheel, ADamagedFileIsReportedAndGivesANewWheel) {
    // Valid JSON, but with a number where the prizes should be.
    SaveFile::Write(SaveFile::PathOf("FNData"), R"({"_Prizes":3})");
    Start({{0, Prize::Diamonds, 5, 1}});
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("[FortuneWheelManager] Failed to load")));
    EXPECT_TRUE(Wheel().Spin());
}

} // namespace
} // namespace spades

/*
 * Plays the wheel on its screen in the running app and compares what was granted, which slice
 * stands under the pointer and what the texts say. A prize is granted as the spin begins and the
 * turning wheel merely presents it, so the stored balance runs ahead of the display. Two tables
 * are at work: the configuration decides which number is drawn, while the day's saved wheel
 * supplies the prize until midnight. Tests therefore rig the weights and move the clock past
 * midnight when the slices themselves have to change.
 */
#include "ads/ads_manager.h"
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/wheel/fortune_wheel_manager.h"
#include "rewards/wheel/widgets/fortune_wheel.h"
#include "support/app_test.h"
#include "support/telemetry.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Prize = EFortuneWheelPrize;

class WheelScreens : public AppTest {
protected:
    static FortuneWheelManager& Wheel() { return FortuneWheelManager::Instance(); }
    static std::vector<RC_FortuneWheelPrize>& Table() { return Tamsel::FortuneWheel().Edit().default_config.prizes; }
    static int Diamonds() { return Tamsel::Diamonds().Value(); }
    static bool IsPaused() { return GameStore::Instance()->GamePaused(); }
    // Counts back from the coming midnight, so a negative value lies beyond it: -1 is one second
    // into the next day.
    static void SetSecondsToMidnight(double seconds) {
        Time().SetUtcNow(Time().UtcNow().Date().AddDays(1).AddSeconds(-seconds));
    }

    // Leaves one slice with weight and rebuilds the draw from it. The slices of today's wheel stay
    // as they are, and a number missing from the table leaves nothing to draw.
    static void AlwaysDraw(int sliceNumber) {
        for (RC_FortuneWheelPrize& prize : Table())
            prize.probability = prize.slice_num == sliceNumber ? 1 : 0;
        Wheel().Init();
        Wheel().CreateProbabilities();
    }

    void SitDown() {
        TableSteps::SitDown(*this);
        TableSteps::TakeSuggestedBid(*this);
        TableSteps::WaitForTurn(*this);
    }

    void OpenFromMenu() {
        Tap("UIGameScreen/Menu");
        Tap("Gift");
        WaitForScreen(ScreenIDs::FortuneWheel);
    }

    void BeginSpin() {
        // The total is compared because it keeps growing, whereas the daily count falls back to 0
        // when the wheel is renewed. It also covers spins that begin only after an advert.
        const int before = Wheel().Data().TotalSpins();
        WaitUntil(
            "an advert", [] { return AdsManager::Instance().HasRewarded(); }, 120);
        Tap("Spin");
        WaitUntil("the spin", [&] { return Wheel().Data().TotalSpins() > before; });
    }

    void FinishSpin() {
        // The screen cannot be closed by its button during a spin, so the button's return marks
        // the end.
        WaitUntil("the end of the spin", [&] { return CanTap("UIFortuneWheelScreen/Close"); });
    }

    Node SliceUnderPointer() const {
        const Vec2 pointer = Find("Pointer").Position();
        // Finds the slice whose picture is nearest to the pointer as drawn, so it reports where
        // the wheel really stopped, independently of the manager's record.
        return std::ranges::min(Find("Wheel").Parts("Slice"), {}, [&](const Node& slice) {
            const Vec2 away = slice.Part("Picture").Position() - pointer;
            return std::hypot(away.x, away.y);
        });
    }
};

TEST_F(WheelScreens, OneSpinIsFreeTheOthersCostAnAdvertAndMidnightRenewsTheWheel) {
    SitDown();
    AlwaysDraw(0);
    const int start = Diamonds();
    OpenFromMenu();
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Tamsel::WheelClickCounter().Value(), 1);
    EXPECT_FALSE(IsShown("AdMarker"));
    // The second tap falls into the running spin; a gain of 10, and not more, shows that it was
    // ignored.
    const Vec2 spin = Find("Spin").Position();
    TapAt(spin);
    TapAt(spin);
    EXPECT_EQ(Diamonds(), start + 10);
    WaitUntil("the balance", [&] { return IsShown("DiamondsBar"); });
    // The prize is already stored, but the bar still starts from the old balance.
    EXPECT_EQ(TextOf("DiamondsBar/Balance"), std::to_string(start));
    FinishSpin();
    EXPECT_TRUE(IsShown("AdMarker"));

    Tap("Spin");
    // An advert closed early gives no spin, so the count stays at the free one.
    Tap("CloseAd");
    Advance(5);
    EXPECT_EQ(Wheel().Data().SpinCount(), 1);
    for (int i = 0; i < 2; ++i) {
        BeginSpin();
        FinishSpin();
    }
    // The drawn slice doubles after each spin: 10, then 20, then 40.
    EXPECT_EQ(Diamonds(), start + 10 + 20 + 40);

    // One of the five seconds has passed when the button is read, hence four.
    SetSecondsToMidnight(5);
    Advance(1);
    EXPECT_EQ(TextOf("Spin"), "00:00:04");
    EXPECT_FALSE(CanTap("Spin"));
    Advance(5);
    EXPECT_EQ(TextOf("Spin"), "Spin");
    // The renewed wheel is back at 10 and its first spin is free, which brings the gain to 70 + 10
    // = 80.
    EXPECT_EQ(SliceUnderPointer().GetString("amount"), "10");
    Tap("Spin");
    EXPECT_EQ(Diamonds(), start + 80);
    Tap("UIFortuneWheelScreen/Close");
    Advance(1);
    EXPECT_FALSE(IsPaused());
}

TEST_F(WheelScreens, AWheelOfNegativePrizesFromTheServiceIsRefusedForTheBuiltInOne) {
    const TempFolder folder;
    // Named before sitting down, since that starts the game and reads the file. One negative
    // quantity is enough for the wheel's section to be refused, so neither an amount on the wheel
    // nor the balance may go down.
    EditOptions().RemoteConfigFile = folder.Write("remote.json", R"({"FortuneWheel": {"is_active": true,
        "max_spin_count": 3, "default_config": {"spin_multiplier": 2, "prizes": [{"slice_num": 0, "prize": 2,
        "quantity": -1000, "probability": 1}]}}})");
    SitDown();
    EXPECT_THAT(TakeComplaints(), Contains(HasSubstr("FortuneWheel")));
    const int start = Diamonds();
    OpenFromMenu();
    for (const std::string& amount : Probe::Texts(Find("Wheel")))
        EXPECT_THAT(amount, testing::Not(HasSubstr("-")));
    Tap("Spin");
    FinishSpin();
    EXPECT_GE(Diamonds(), start);
}

TEST_F(WheelScreens, ThePointerStopsOnThePrizeThatWasGrantedForEverySlice) {
    SitDown();
    // Covers the five kinds of prize, and slices of the same kind differ in amount, so stopping on
    // the wrong one shows in the text.
    Table() = {{0, Prize::Diamonds, 7},  {1, Prize::MagicWand, 2}, {2, Prize::None},          {3, Prize::Avatar},
               {4, Prize::RoundsWon, 3}, {5, Prize::Diamonds, 90}, {6, Prize::MagicWand, 11}, {7, Prize::Diamonds, 4}};
    const auto holdings = [] {
        const auto locked = AvatarManager::Instance().GetLockedAvatarsByCategory(EAvatarCategory::Collectible);
        // Avatars count as minus the number still locked, so winning one raises the value by 1
        // like other prizes.
        return std::map<Prize, int>{{Prize::Diamonds, Diamonds()},
                                    {Prize::MagicWand, Tamsel::MagicWands().Value()},
                                    {Prize::RoundsWon, Tamsel::RoundsWon().Value()},
                                    {Prize::Avatar, -static_cast<int>(locked.size())}};
    };
    OpenFromMenu();
    // Runs over a copy because AlwaysDraw rewrites the weights in the table itself.
    for (const RC_FortuneWheelPrize& prize : std::vector(Table())) {
        SCOPED_TRACE(prize.slice_num);
        AlwaysDraw(prize.slice_num);
        // The screen stays open, so each day's free spin must find its new wheel by itself.
        SetSecondsToMidnight(-1);
        // Read before the tap, as the prize is added when the spin begins.
        std::map<Prize, int> expected = holdings();
        Tap("Spin");
        // The empty slice has no prize message but a notice of its own, so either may end the
        // wait.
        WaitUntil("the prize", [&] { return IsShown("PrizeMessage") || IsShown("NoPrize"); });

        const Node slice = SliceUnderPointer();
        EXPECT_EQ(slice.GetInt("number"), prize.slice_num);
        // Being the nearest slice is not enough; its centre has to line up with the pointer.
        EXPECT_NEAR(slice.Part("Picture").Position().x, Find("Pointer").Position().x, 0.01);
        if (prize.prize == Prize::Avatar) {
            ++expected[prize.prize];
            EXPECT_EQ(slice.GetString("picture"),
                      AvatarManager::Instance().GetAvatar(Wheel().PrizeAvatarID())->Sprite());
        } else if (prize.prize != Prize::None) {
            expected[prize.prize] += prize.quantity;
            EXPECT_EQ(slice.GetString("amount"), std::to_string(prize.quantity));
            EXPECT_THAT(TextOf("PrizeMessage"), HasSubstr(std::to_string(prize.quantity)));
        }
        FinishSpin();
        EXPECT_EQ(holdings(), expected);
    }
}

TEST_F(WheelScreens, ClosingOrRestartingInMidSpinKeepsThePrize) {
    SitDown();
    AlwaysDraw(3);
    OpenFromMenu();
    BeginSpin();
    const std::string avatar = Wheel().PrizeAvatarID();
    // Closes the screen while the icon is in the air, which must then disappear with it and not
    // stay over the table.
    WaitUntil("the flying avatar", [&] { return IsShown("AvatarIconPrefab"); });
    PopScreen(ScreenIDs::FortuneWheel);
    EXPECT_FALSE(IsShown("AvatarIconPrefab"));
    Advance(1);
    EXPECT_FALSE(IsPaused());

    // The second spin wins 100 diamonds and is cut off by a restart four seconds in. Prize, avatar
    // and spin count must already have been saved by then.
    AlwaysDraw(2);
    const int before = Diamonds();
    OpenFromMenu();
    BeginSpin();
    Advance(4);
    Restart();
    EXPECT_TRUE(AvatarManager::Instance().IsAvatarUnlocked(avatar));
    EXPECT_EQ(Diamonds(), before + 100);
    EXPECT_EQ(Wheel().Data().SpinCount(), 2);
}

TEST_F(WheelScreens, BadPrizeTablesUseNoSpinAndLeaveAWayOut) {
    SitDown();
    // Emptied before the first visit, so today's wheel is made without slices. The spin button is
    // dead, but the screen can still be closed.
    Table().clear();
    AlwaysDraw(0);
    OpenFromMenu();
    EXPECT_FALSE(CanTap("Spin"));
    Tap("UIFortuneWheelScreen/Close");

    // Today's wheel is the empty one, so it lacks the slice that is now drawn.
    Table() = {{12, Prize::Diamonds, 5}};
    AlwaysDraw(12);
    OpenFromMenu();
    Tap("Spin");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("no slice 12")));
    EXPECT_EQ(Wheel().Data().SpinCount(), 0);

    // Tomorrow's has it, though the screen has no place for it.
    SetSecondsToMidnight(-1);
    Tap("Spin");
    WaitUntil("the prize", [&] { return IsShown("PrizeMessage"); });
    Tap("UIFortuneWheelScreen/Close");
}

TEST_F(WheelScreens, AWheelThatTheMenuBeneathRenewedShowsItsNewPrizes) {
    SitDown();
    AlwaysDraw(0);
    Tap("UIGameScreen/Menu");
    WaitForScreen(ScreenIDs::Menu);
    // Opened directly, so that the menu stays beneath and goes on checking the time.
    Open(ScreenIDs::FortuneWheel, Layers::FortuneWheel);
    BeginSpin();
    FinishSpin();
    SetSecondsToMidnight(1);
    Advance(2);
    // These two establish the situation: the data has been renewed by the menu, while the screen
    // still shows the old slice, doubled from 10 to 20. The next tap has to redraw the wheel
    // before it spins.
    ASSERT_EQ(Wheel().Data().SpinCount(), 0);
    ASSERT_EQ(SliceUnderPointer().GetString("amount"), "20");

    Tap("Spin");
    EXPECT_EQ(SliceUnderPointer().GetString("amount"), "10");
}

TEST_F(WheelScreens, ASpinForShowStopsSquarelyOnAnotherSlice) {
    Start();
    Open(ScreenIDs::FortuneWheel, Layers::FortuneWheel);
    // Turns the wheel with no draw behind it. After 4.1 seconds it must have come to rest,
    // centred, on a slice other than the first.
    Find("Wheel").Add<FortuneWheel>().Rotate();
    Advance(4.1);
    EXPECT_NE(SliceUnderPointer().GetInt("number"), 0);
    EXPECT_NEAR(SliceUnderPointer().Part("Picture").Position().x, Find("Pointer").Position().x, 0.01);
}

TEST_F(WheelScreens, TheMenuButtonCountsDownToTheNextWheelAndGoesWhenTheWheelIsOff) {
    SitDown();
    Wheel().CheckData();
    // Uses up the spins on the manager directly, which needs no adverts.
    while (Wheel().Data().HasSpinsLeft())
        Wheel().Spin();
    // Opening the menu takes part of the 64 seconds, so the countdown reads 1m 3s.
    SetSecondsToMidnight(64);
    Tap("UIGameScreen/Menu");
    WaitForScreen(ScreenIDs::Menu);
    EXPECT_EQ(TextOf("Gift"), "1m 3s ");
    EXPECT_FALSE(CanTap("Gift"));
    Advance(65);
    EXPECT_EQ(TextOf("Gift"), "Daily wheel");
    EXPECT_TRUE(CanTap("Gift"));

    // Switched off while the menu is open, so the button has to notice by itself.
    Tamsel::FortuneWheel().Edit().is_active = false;
    Advance(0.2);
    EXPECT_FALSE(IsShown("Gift/Root"));
}

// A wheel spent at a date far ahead must not stay spent until then once the clock is right again.
TEST_F(WheelScreens, AWheelSpentWithTheClockFarAheadIsRenewedWhenTheClockIsRight) {
    SitDown();
    // The second start brings up the gift screen. It is dealt with here so that it cannot cover
    // the table in the restarts below.
    Restart();
    WaitForScreen(ScreenIDs::NewBackgroundScreen);
    Tap("Apply");
    const DateTime today = Time().UtcNow();
    // One date within a year and one decades away, so a renewal that worked for just one of these
    // distances would be caught.
    for (const DateTime ahead : {today.AddDays(364), DateTime{2084, 1, 1}}) {
        Time().SetUtcNow(ahead);
        Restart();
        Wheel().CheckData();
        while (Wheel().Data().HasSpinsLeft())
            Wheel().Spin();
        // The clock is put right before the restart, so the game loads a spent wheel whose end
        // lies far in the future.
        Time().SetUtcNow(today);
        Restart();
        SitDown();
        Tap("UIGameScreen/Menu");
        WaitForScreen(ScreenIDs::Menu);
        EXPECT_EQ(TextOf("Gift"), "Daily wheel") << ahead.ToString();
        EXPECT_TRUE(Wheel().Data().HasSpinsLeft());
    }
    // One that is spent today still waits for midnight.
    while (Wheel().Data().HasSpinsLeft())
        Wheel().Spin();
    // This wheel ends at the coming midnight, so the restart must neither renew it nor add a third
    // complaint to the two counted below.
    Restart();
    SitDown();
    EXPECT_FALSE(Wheel().Data().HasSpinsLeft());
    // Each wheel ahead was renewed once, and the advert log was stamped at each date ahead too.
    const std::vector<std::string> complaints = TakeComplaints();
    EXPECT_EQ(std::ranges::count_if(complaints,
                                    [](const std::string& line) {
                                        return line.starts_with("[FortuneWheelManager] The wheel lasts until");
                                    }),
              2);
    EXPECT_THAT(complaints, testing::Each(testing::AnyOf(HasSubstr("[FortuneWheelManager]"), HasSubstr("[AdLogger]"))));
}

TEST_F(WheelScreens, ThePromotionLeadsToTheWheelOnceAndTheMenuBeneathStaysPaused) {
    SitDown();
    Tap("UIGameScreen/Menu");
    WaitForScreen(ScreenIDs::Menu);
    Open(ScreenIDs::AdjustPromoScreen, Layers::SettingsPage);
    // Opening the promotion is enough to mark it as watched.
    EXPECT_TRUE(Tamsel::WatchedAdjustPromo().Value());
    // The first tap leaves this screen, so the point is kept for the second, which must log no
    // further event.
    const Vec2 button = Find("OpenWheel").Position();
    TapAt(button);
    TapAt(button);
    WaitForScreen(ScreenIDs::FortuneWheel);
    EXPECT_THAT(Telemetry::Events(), Contains("adjust_user_click_wheel").Times(1));
    Tap("UIFortuneWheelScreen/Close");
    Advance(1);
    EXPECT_TRUE(IsOnTop(ScreenIDs::Menu));
    // The menu was holding the pause before the wheel came, so closing the wheel must not resume
    // the game.
    EXPECT_TRUE(IsPaused());
}

} // namespace
} // namespace spades

/*
 * Checks when each advert format is requested, at which floor, and how every show ends. The tests
 * set from which floor a unit fills, let simulated time pass and compare the gaps in seconds
 * between requests and the floors asked. Floors are asked by value, which is one more than the
 * stored index here, so index 2 asks for floor 3. Later tests raise adverts' own events by hand,
 * in awkward orders, to pin down the callbacks of rewarded shows.
 */
#include "ads/ads_test.h"
#include "support/scoped_time_zone.h"

namespace spades {
namespace {

using enum AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;
constexpr double kHour = 3600;

class AdSchedule : public AdsTest {
protected:
    // Two hours without fill, passed by the function given: each format walks down its floors and then backs off.
    void ExpectTheBackOffsWithoutFill(const std::function<void(double)>& pass) {
        for (const AdFormat format : EnumValues<AdFormat>())
            Unit(format).FillsFrom = ScriptedAds::kNever;
        // Floors 1 to 4 are tried without a pause, which gives the three zeros, and then the wait
        // grows by a minute each time. Interstitials and banners stop growing at ten minutes,
        // while rewarded adverts go on to at least fifteen. Banners also keep 30 seconds between
        // their first tries.
        Start();
        Ads().RequestBanner();
        // The rewarded waits of 1 to 15 minutes add up to exactly two hours, so the ten extra
        // seconds let the last request happen.
        pass(kHour * 2 + 10);

        EXPECT_THAT(Gaps(INTERSTITIAL), ElementsAre(0, 0, 0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 600, 600,
                                                    600, 600, 600, 600));
        EXPECT_THAT(Gaps(REWARDED),
                    ElementsAre(0, 0, 0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720, 780, 840, 900));
        EXPECT_THAT(Gaps(BANNER), ElementsAre(30, 30, 30, 60, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 600, 600,
                                              600, 600, 600, 600));
        EXPECT_THAT(Gaps(APPOPEN), ElementsAre(3600, 3600));
        // App-open adverts are asked for without a floor, marked by -1.
        EXPECT_THAT(FloorsAsked(APPOPEN), testing::Each(-1));
        for (const AdFormat format : {BANNER, INTERSTITIAL, REWARDED}) {
            const std::vector<int> floors = FloorsAsked(format);
            EXPECT_THAT(std::vector(floors.begin(), floors.begin() + 6), ElementsAre(1, 2, 3, 4, 4, 4));
        }
    }
};

TEST_F(AdSchedule, WithoutFillEachFormatWalksDownItsFloorsAndThenBacksOff) {
    ExpectTheBackOffsWithoutFill([this](double seconds) { Advance(seconds); });
}

// A window that sleeps until the next frame is needed asks for each format as one that never sleeps does, and wakes
// for little else.
TEST_F(AdSchedule, ASleepingWindowWakesForEachRequestOnTime) {
    int frames = 0;
    ExpectTheBackOffsWithoutFill([&](double seconds) { frames = FramesOfASleepingWindow(seconds); });
    // Fewer than 720 frames in two hours, or less than one every ten seconds.
    EXPECT_LT(frames, 2 * 3600 / 10);
}

// Elapsed times are measured on a clock that does not jump: neither the autumn change in Berlin, when local time goes
// back an hour, nor a player setting the calendar back a day holds up a single request.
TEST_F(AdSchedule, NeitherTheChangeOfDaylightSavingNorAClockSetBackDelaysAnAdvert) {
    const ScopedTimeZone berlin("Europe/Berlin");
    // Twenty minutes before 03:00 summer time becomes 02:00 winter time.
    Time().SetUtcNow({2026, 10, 25, 0, 40});
    for (const AdFormat format : {BANNER, REWARDED, APPOPEN})
        Unit(format).FillsFrom = ScriptedAds::kNever;
    Start();
    Ads().RequestBanner();
    Advance(kHour + 10);
    // The calendar now reads a day earlier, while the waits already running must go on as if
    // nothing happened.
    Time().SetUtcNow(Time().UtcNow().AddDays(-1));
    Advance(kHour * 2);

    EXPECT_THAT(Gaps(INTERSTITIAL), ElementsAre(2700, 2700, 2700, 2700));
    EXPECT_THAT(Gaps(APPOPEN), ElementsAre(3600, 3600, 3600));
    std::vector<int> bannerGaps{30, 30, 30, 60, 60, 120, 180, 240, 300, 360, 420, 480, 540};
    // The 13 waits above take 2850 seconds and 13 more of 600 bring the sum to 10650, the last
    // that fits into the 10810 seconds passed.
    bannerGaps.resize(26, 600);
    EXPECT_EQ(Gaps(BANNER), bannerGaps);
    std::vector<int> rewardedGaps{0, 0, 0};
    for (int minutes = 1; minutes <= 18; ++minutes)
        rewardedGaps.push_back(minutes * 60);
    EXPECT_EQ(Gaps(REWARDED), rewardedGaps);
}

TEST_F(AdSchedule, AFillEndsTheBackOff) {
    // Index 3 is the last floor, so there is nothing to walk down and the first gap is already 60.
    StoreFloor(INTERSTITIAL, 3);
    Unit(INTERSTITIAL).FillsFrom = ScriptedAds::kNever;
    Start();
    Advance(200);
    Unit(INTERSTITIAL).FillsFrom = 4;
    Advance(200);
    Unit(INTERSTITIAL).FillsFrom = ScriptedAds::kNever;
    Ads().ShowInterstitial();
    Unit(INTERSTITIAL).Ad->OnClosed.Raise();
    Advance(100);

    // Requests at 0, 60 and 180 fail, and the one at 360 fills. The advert closes at 400 and the
    // next request follows at 401, 41 seconds after the last. It fails, the floor below is tried
    // at once, and the wait begins again at 60 instead of 240.
    EXPECT_THAT(Gaps(INTERSTITIAL), ElementsAre(60, 120, 180, 41, 0, 60));
}

TEST_F(AdSchedule, AdvertsThatWaitTooLongAreReplaced) {
    Start();
    Advance(kHour * 4 + 10);
    EXPECT_THAT(Gaps(INTERSTITIAL), ElementsAre(2700, 2700, 2700, 2700, 2700));
    EXPECT_EQ(Gaps(REWARDED), Gaps(INTERSTITIAL));
    EXPECT_THAT(Gaps(APPOPEN), ElementsAre(4 * 3600));

    // The app-open advert was replaced at four hours, so four more make the new one expire as
    // well.
    Time().Skip(TimeSpan::FromHours(4));
    Ads().ShowAppOpenAd();
    EXPECT_EQ(Ads().GetAppOpenAdState(), AppOpenAdState::Ready) << "an expired advert is not shown";
}

TEST_F(AdSchedule, AFillAtTheStartingFloorAsksForMoreOnceAndAPaymentSetsTheFloor) {
    StoreFloor(INTERSTITIAL, 2);
    Start();
    // Without a payment the index goes from 2 to 1, so a higher floor is asked next. The payment
    // of 1000 then sets the index to 3, whatever was asked before. The payment is raised before
    // the close, as the next request follows the close.
    for (const std::int64_t paid : {0, 1000}) {
        Ads().ShowInterstitial();
        if (paid)
            Unit(INTERSTITIAL).Ad->OnPaid.Raise({paid, "USD"});
        Unit(INTERSTITIAL).Ad->OnClosed.Raise();
        Advance(1);
        EXPECT_EQ(Stored(INTERSTITIAL).CurFloorIndex, paid ? 3 : 1);
    }
    EXPECT_THAT(FloorsAsked(INTERSTITIAL), ElementsAre(3, 2, 4));
}

TEST_F(AdSchedule, ASlowServiceNeverHasTwoSearchesOfOneFormat) {
    _Service->LoadSeconds = 40;
    Unit(INTERSTITIAL).FillsFrom = 3;
    Start();
    Advance(300);
    // Each load takes 40 seconds, so the three end after 120. A second search would show up as a
    // repeated floor.
    EXPECT_THAT(FloorsAsked(INTERSTITIAL), ElementsAre(1, 2, 3));
}

TEST_F(AdSchedule, AnAdvertShownInTheFrameItArrivesIsNotReplacedWhileItShows) {
    AdsStartup::StartAds();
    // The callback ignores the state it is given and tries to show on each change, so the advert
    // goes on screen as soon as it is ready.
    Ads().RegisterInterstitialCallback(Ads(), [](InterstitialState) { Ads().ShowInterstitial(); });
    Advance(5);
    EXPECT_EQ(Ads().GetInterstitialState(), InterstitialState::Showing);
    EXPECT_THAT(FloorsAsked(INTERSTITIAL), ElementsAre(1));
}

TEST_F(AdSchedule, TheFirstSessionWaitsBrieflyForTheCountryAndChoosesOnce) {
    // Even a negative timeout leaves a short wait: not over two seconds after Start, but over at
    // three.
    Config().CountryTimeoutSec = -1;
    Config().Android.InterstitialFloors[3].Countries = {"US"};
    Config().Android.Modifiers = {{"no_restriction", 1}};
    Units().InterstitialUnitId = "  ";
    Tamsel::NetCountryCode().Set("");
    Start();
    Advance(2);
    EXPECT_FALSE(AdsManager::IsInitialized());
    Advance(1);
    ASSERT_TRUE(AdsManager::IsInitialized());
    // Entry 3 matches US, and the modifier gives 3 + 1 - 1 = 3. Rewarded has no match and gets 0 +
    // 1 - 1 = 0.
    EXPECT_EQ(Stored(INTERSTITIAL).CurFloorIndex, 3) << "the device's own country";
    EXPECT_EQ(Stored(REWARDED).CurFloorIndex, 0);
    EXPECT_EQ(Ads().GetInterstitialState(), InterstitialState::None) << "a blank unit is not served";

    // The second run asks for floor 4 from the stored index 3, so the starting floor is not chosen
    // again.
    RelaunchAndPrepare();
    Start();
    EXPECT_THAT(FloorsAsked(INTERSTITIAL), ElementsAre(4));
}

TEST_F(AdSchedule, FloorsDecayAsTheHoursPass) {
    Config().AdTimeouts = {{1, 2}, {3, -9}};
    Start();
    std::vector<int> byHour;
    // Samples are taken at 0, 1, 2 and 3 hours, each before the clock moves on.
    for (int hour = 0; hour < 4; ++hour, Advance(kHour))
        byHour.push_back(Stored(BANNER).CurFloorIndex);
    // After the first step the next look is at the three-hour rule, by when the item is only two hours old.
    EXPECT_THAT(byHour, ElementsAre(0, 2, 2, 4));

    RelaunchAndPrepare();
    // Set again because the relaunch prepares a new configuration.
    Config().AdTimeouts = {{1, 2}, {3, -9}};
    Time().Skip(TimeSpan::FromHours(5));
    Start();
    // Five hours pass the three-hour rule, and its step of -9 stops at index 0.
    EXPECT_EQ(Stored(BANNER).CurFloorIndex, 0);
}

TEST_F(AdSchedule, FloorsThatMakeNoSenseStopOnlyTheirOwnFormat) {
    Config().Android.RewardedFloors = {};
    Config().AdTimeouts = {{-1, 32767}, {INT_MAX, 1}};
    StoreFloor(BANNER, INT_MAX);
    StoreFloor(INTERSTITIAL, 4);
    Stored(APPOPEN).LastUpdateDate = INT64_MIN;
    Start();
    Ads().RequestBanner();
    Advance(200);

    EXPECT_THAT(FloorsAsked(BANNER), ElementsAre(4));
    EXPECT_EQ(Ads().GetInterstitialState(), InterstitialState::Failed);
    EXPECT_EQ(Ads().GetRewardedState(), RewardedState::Failed);
    // Failures at 0, 60 and 180 seconds; the next would come at 360.
    EXPECT_EQ(World::Get<Rewarded>().FailedCount(), 3) << "it backs off instead of failing every frame";
    EXPECT_EQ(Ads().GetAppOpenAdState(), AppOpenAdState::Ready);
    EXPECT_THAT(Telemetry::Exceptions(), IsEmpty());
}

TEST_F(AdSchedule, NothingIsLoadedThatWasNotAskedFor) {
    Tamsel::SessionCount().Set(1);
    Config().Android.BannerFloors = {};
    Start();
    Ads().RequestBanner();
    Advance(60);
    EXPECT_THAT(FloorsAsked(APPOPEN), IsEmpty());
    EXPECT_THAT(FloorsAsked(BANNER), IsEmpty());
}

TEST_F(AdSchedule, AFailedRefreshAsksOneFloorLowerWhileTheOldBannerStays) {
    Start();
    Ads().RequestBanner();
    Advance(10);
    // A weak pointer, so that the test itself does not keep the banner alive and expired() tells
    // when the ads let go of it.
    const std::weak_ptr<ScriptedBanner> first = Unit(BANNER).View;
    first.lock()->OnLoadFailed.Raise(ScriptedAds::kNoFill);
    Step();
    EXPECT_EQ(Ads().GetBannerState(), BannerState::RequestFailed);
    EXPECT_FALSE(first.expired());

    Advance(25);
    // The failure does not bring the next request forward: it still comes 30 seconds after the
    // first, now at floor 2.
    EXPECT_THAT(FloorsAsked(BANNER), ElementsAre(1, 2));
    EXPECT_THAT(Gaps(BANNER), ElementsAre(30));
    EXPECT_EQ(Ads().GetBannerState(), BannerState::Showing);
    EXPECT_TRUE(first.expired());

    Ads().HideBanner();
    Advance(60);
    EXPECT_TRUE(Unit(BANNER).View.expired());
    EXPECT_EQ(World::Get<Banner>().Size(), Vec2());
}

TEST_F(AdSchedule, ABannerThatPaysAnotherPriceGivesWayTenSecondsLater) {
    Start();
    Ads().RequestBanner();
    Advance(1);
    Unit(BANNER).View.lock()->OnPaid.Raise({3000, "USD"});
    Advance(9);
    Unit(BANNER).View.lock()->OnPaid.Raise({2500, "USD"});
    EXPECT_EQ(Ads().GetBannerState(), BannerState::Showing);
    // Ten seconds count from the first payment, at second 1. The second payment, at second 10,
    // does not extend them, so the banner is gone by 11.5. Its successor still waits for the
    // 30-second mark.
    Advance(1.5);
    EXPECT_EQ(Ads().GetBannerState(), BannerState::None);
    Advance(60);
    EXPECT_THAT(FloorsAsked(BANNER), ElementsAre(1, 3));
    EXPECT_THAT(Gaps(BANNER), ElementsAre(30));
}

// Shows a rewarded advert under a name, and notes how each show was answered.
auto ShowsNamed(std::string& heard) {
    // The name is copied because the callbacks can run many frames later. The string is held by
    // reference and must outlive them.
    return [&heard](std::string name) {
        AdsManager::Instance().ShowRewarded([&heard, name] { heard += name + " paid;"; },
                                            [&heard, name] { heard += name + " canceled;"; });
    };
}

// A little longer than a closed advert waits for its reward.
constexpr double kPastTheGrace = Rewarded::kLateRewardSeconds + 0.5;

// What the service does after the show: e earns the reward, c closes, f fails to show, a dot is a frame, and g lets
// the time pass that a closed advert waits for its reward.
TEST_F(AdSchedule, EveryRewardedShowEndsInExactlyOneCallback) {
    // An earned reward wins over a close or a failure, in either order within the grace, and is
    // paid once however often it is raised. After a cancel nothing more is heard, so cge and f.c.e
    // end in cancel alone.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ec", "reward"},  {"e.c", "reward"}, {"ce", "reward"},    {"eecc", "reward"}, {"e..e..e", "reward"},
        {"ef", "reward"},  {"c", "cancel"},   {"c.c", "cancel"},   {"c..e", "reward"}, {"c.....e.c", "reward"},
        {"cge", "cancel"}, {"f", "cancel"},   {"f.c.e", "cancel"}, {"ec.ge", "reward"}};
    Start();
    for (const auto& [script, outcome] : cases) {
        ASSERT_TRUE(Ads().HasRewarded()) << script;
        // Held here because the unit's Ad changes when the next advert loads, while the script
        // must go on raising events on the one shown.
        const std::shared_ptr<ScriptedAd> ad = Unit(REWARDED).Ad;
        std::string heard;
        Ads().ShowRewarded([&] { heard += "reward"; }, [&] { heard += "cancel"; });
        Advance(1);
        EXPECT_EQ(heard, "");
        for (const char step : script)
            step == 'e'   ? ad->EarnReward()
            : step == 'c' ? ad->OnClosed.Raise()
            : step == 'f' ? ad->OnFailedToShow.Raise()
            : step == 'g' ? Advance(kPastTheGrace)
                          : Step();
        Advance(kPastTheGrace);
        EXPECT_EQ(heard, outcome) << script;
    }
}

TEST_F(AdSchedule, AClosedAdvertWaitsForItsOwnLateRewardAlone) {
    std::string heard;
    const auto show = ShowsNamed(heard);
    Start();
    std::shared_ptr<ScriptedAd> ad = Unit(REWARDED).Ad;
    show("first");
    ad->OnClosed.Raise();
    Step();
    EXPECT_EQ(heard, "") << "the reward may still come";
    EXPECT_EQ(Unit(REWARDED).Calls.size(), 1u) << "a new request would lose it";
    // The first show is still open, so this one is canceled at once and does not take the reward
    // that follows.
    show("during the wait");
    ad->EarnReward();
    Step();
    EXPECT_EQ(heard, "during the wait canceled;first paid;");

    Advance(1);
    ad = Unit(REWARDED).Ad;
    show("second");
    ad->OnClosed.Raise();
    Advance(kPastTheGrace);
    ASSERT_TRUE(Ads().HasRewarded());
    show("third");
    // ad still points to the second advert, whose show has already been canceled. Its late reward
    // must neither pay the third show nor answer the second one again.
    ad->EarnReward();
    Advance(kPastTheGrace);
    EXPECT_EQ(heard, "during the wait canceled;first paid;second canceled;") << "the third is still on screen";
}

TEST_F(AdSchedule, ARewardedShowThatCannotBeginIsCanceled) {
    std::string heard;
    const auto show = ShowsNamed(heard);
    show("early");
    Start();
    Unit(REWARDED).Ad->Showable = false;
    show("stale");
    Step();
    Unit(REWARDED).Ad->Showable = true;
    show("first");
    show("second");
    Unit(REWARDED).Ad->EarnReward();
    Step();
    // The show made before Start calls neither callback. The second is canceled while the first is
    // on screen, and the first is still paid.
    EXPECT_EQ(heard, "stale canceled;second canceled;first paid;");
}

TEST_F(AdSchedule, LateAndDoubledLoadsChangeNothing) {
    Unit(INTERSTITIAL).FillsFrom = 2;
    Start();
    Ads().ShowInterstitial();
    // Both loads, the failed and the filled one, are completed twice more: with a new advert, then
    // with neither advert nor error.
    for (const ScriptedAds::Call& call : Unit(INTERSTITIAL).Calls) {
        call.Complete(std::make_shared<ScriptedAd>(), std::nullopt);
        call.Complete(nullptr, std::nullopt);
    }
    EXPECT_EQ(Ads().GetInterstitialState(), InterstitialState::Showing);
    Unit(INTERSTITIAL).Ad->OnClosed.Raise();
    // None rather than ready: the extra adverts were not kept.
    EXPECT_EQ(Ads().GetInterstitialState(), InterstitialState::None);
}

} // namespace
} // namespace spades

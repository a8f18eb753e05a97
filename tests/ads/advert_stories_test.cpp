/*
 * Plays adverts through the running app and checks what the player gets: rewards, cancels, music
 * volume, messages and saved counts. The fixture's button adds to _Rewards or _Cancels, and a test
 * compares them after advancing time. Each test begins with Start, and an advert has to be loaded
 * before the button is tapped, which TapWhenAnAdvertIsReady sees to. Settings such as FailToShow,
 * Fill and RewardAfterCloseMs steer the adverts and can change between two of them within one
 * test.
 */
#include "ads/ad_breaks.h"
#include "ads/ads_manager.h"
#include "ads/widgets/rewarded_ad_button.h"
#include "app/records/tamsel.h"
#include "driver/auto_player.h"
#include "engine/bundle.h"
#include "foundation/localization/localization.h"
#include "platform/ads/placeholders.h"
#include "platform/device.h"
#include "support/app_test.h"
#include "support/telemetry.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

using testing::Contains;

// The whole application over the local stand-ins, with an advert button of the test's own above its first screen.
class AdvertStories : public AppTest {
protected:
    static constexpr int kButtonLayer = 3000;

    static Settings& Setting() { return World::Get<Device>().EditSettings(); }
    static AdsManager& Ads() { return AdsManager::Instance(); }

    RewardedAdButton& AddButton(ERewardedPlacement placement = ERewardedPlacement::NoCoins) {
        _Button = Instantiate("kit", "AdButton");
        _Button.SetPosition({});
        _Button.SetSortingOrder(kButtonLayer);
        RewardedAdButton& button = _Button.Add<RewardedAdButton>(placement, [this] { ++_Rewards; });
        button.OnCanceled.Connect(button, [this] { ++_Cancels; });
        return button;
    }

    void TapWhenAnAdvertIsReady() {
        WaitUntil("a rewarded advert", [] { return Ads().HasRewarded(); });
        Tap(_Button);
    }

    // The game ships without music, so one of its sounds stands in.
    static const AudioSource& PlayMusic() {
        // The app's own manager makes way for one whose catalogue holds a single track, and the
        // tests read that track's volume to see whether an advert silences it.
        AudioManager::Instance().Self().DestroyImmediately();
        AudioCatalog catalog;
        catalog.Musics["BalloonOpen"] = {{"BalloonOpen"}, true};
        AudioManager& audio = Node::Create("Audio").Add<AudioManager>(catalog);
        audio.Init();
        audio.PlayAudioTrack("BalloonOpen");
        return *audio.SourceOf("BalloonOpen");
    }

    Node _Button;
    int _Rewards = 0;
    int _Cancels = 0;
};

TEST_F(AdvertStories, ARewardedAdvertPaysOnceAfterItsCountdownAndNotWhenClosedEarly) {
    Start();
    const AudioSource& music = PlayMusic();
    RewardedAdButton& button = AddButton();
    TapWhenAnAdvertIsReady();
    // A second request while the advert is up must change nothing: the click event is expected
    // only twice below, once for each tap.
    button.Watch();
    Advance(2.5);
    EXPECT_EQ(TextOf("Countdown"), "Reward in 1 s");
    EXPECT_EQ(music.Volume(), 0);
    Tap("CloseAd");
    // Longer than the rest of the countdown, so a reward that still came after the early close
    // would be noticed.
    Advance(5);
    EXPECT_EQ(std::pair(_Rewards, _Cancels), std::pair(0, 1));
    EXPECT_EQ(music.Volume(), 1);

    TapWhenAnAdvertIsReady();
    // Nobody taps CloseAd this time; the advert has to go away by itself.
    Advance(60);
    // The totals run over both adverts, so the one cancel is still that of the first.
    EXPECT_EQ(std::pair(_Rewards, _Cancels), std::pair(1, 1));
    EXPECT_EQ(music.Volume(), 1);
    EXPECT_FALSE(IsShown("CloseAd"));
    EXPECT_THAT(Telemetry::Events(), Contains("user_clicked_watch_ad_button origin=NoCoinsScreen").Times(2));
    // Counts adverts shown, not rewards paid, so the one closed early is included.
    EXPECT_EQ(Tamsel::WatchRewardCount().Value(), 2);
}

TEST_F(AdvertStories, ARewardReportedJustAfterTheAdvertClosesIsPaidOnceButNotOneLongAfter) {
    // Reports 1 ms and 400 ms after the close still pay, while one after 3000 ms comes too late
    // and the advert counts as cancelled. The limit lies somewhere between 400 and 3000.
    const struct {
        int RewardAfterCloseMs;
        int Rewards;
        int Cancels;
    } cases[] = {{1, 1, 0}, {400, 1, 0}, {3000, 0, 1}};
    Start();
    const AudioSource& music = PlayMusic();
    for (const auto& [rewardAfterCloseMs, rewards, cancels] : cases) {
        Setting().Ads.RewardAfterCloseMs = rewardAfterCloseMs;
        _Rewards = _Cancels = 0;
        AddButton();
        TapWhenAnAdvertIsReady();
        // Leaves room for the report at 3000 ms to arrive, which must not pay on top of the
        // cancel.
        Advance(10);
        EXPECT_EQ(std::pair(_Rewards, _Cancels), std::pair(rewards, cancels)) << rewardAfterCloseMs;
        EXPECT_EQ(music.Volume(), 1) << rewardAfterCloseMs;
        EXPECT_FALSE(RewardedAdButton::IsWatching()) << rewardAfterCloseMs;
        _Button.Destroy();
    }
}

TEST_F(AdvertStories, AnAdvertThatFailsToShowLeavesTheButtonAliveAndTheMusicOn) {
    Start([] { Setting().Ads.FailToShow = true; });
    const AudioSource& music = PlayMusic();
    AddButton();
    TapWhenAnAdvertIsReady();
    Advance(1);
    // A failed show is reported as a cancel, so the screen behind the button hears of it.
    EXPECT_EQ(std::pair(_Rewards, _Cancels), std::pair(0, 1));
    EXPECT_EQ(music.Volume(), 1);

    // The same button is tapped again, which shows that the failure has not left it stuck.
    Setting().Ads.FailToShow = false;
    TapWhenAnAdvertIsReady();
    Advance(4);
    EXPECT_EQ(_Rewards, 1);
}

TEST_F(AdvertStories, AScreenThatClosesUnderItsAdvertStillPaysAndBlocksNothing) {
    Start();
    int paidWithoutScreen = 0;
    // The callback that adds to _Rewards belongs to the button's screen, so once the button is
    // gone the reward has to come here instead.
    AddButton().RewardWhenGone = [&] { ++paidWithoutScreen; };
    TapWhenAnAdvertIsReady();
    // The advert is still up and unpaid at this point.
    _Button.Destroy();
    Advance(4);
    EXPECT_EQ(std::pair(_Rewards, paidWithoutScreen), std::pair(0, 1));
    // Asked of the class, since the button no longer exists; if this stayed true, it would concern
    // other buttons too.
    EXPECT_FALSE(RewardedAdButton::IsWatching());
}

TEST_F(AdvertStories, ThePlayerIsToldWhyThereIsNoAdvert) {
    const struct {
        ERewardedPlacement Placement;
        bool Fill;
        Text Title;
    } offline[] = {{ERewardedPlacement::NoCoins, false, Text::NO_AD},
                   {ERewardedPlacement::EndScreen, false, Text::NO_NET_CONNECTION},
                   {ERewardedPlacement::StoreWands, true, Text::NO_NET_CONNECTION},
                   {ERewardedPlacement::EndScreen, true, Text::None}};
    Start([] {
        Setting().Backend.Offline = true;
        Setting().Ads.Fill = false;
    });
    Advance(10);
    for (const auto& [placement, fill, title] : offline) {
        Setting().Ads.Fill = fill;
        // Without fill the time limit is 0, so this only confirms that no advert is ready. Those
        // rows come first, because an advert once loaded could still be waiting in a later row.
        ASSERT_EQ(RunUntil([] { return Ads().HasRewarded(); }, fill ? 100 : 0), fill);
        AddButton(placement);
        Tap(_Button);
        Advance(4);
        if (title != Text::None) {
            EXPECT_EQ(TextOf("UIGenericMessage/Title"), Localize(title));
            Tap("UIGenericMessage/Accept");
        }
        _Button.Destroy();
        Advance(1);
    }
    // The sum over the four rows: only the last one pays.
    EXPECT_EQ(_Rewards, 1);
    TakeComplaints();
}

TEST_F(AdvertStories, ADeclinedConsentLastsOverARestartAndGivingItEarnsThePrize) {
    const auto requireConsent = [] { Setting().Consent.Required = true; };
    Start(requireConsent);
    Advance(5);
    // Advertising does not start while the consent form waits for an answer.
    EXPECT_FALSE(AdsManager::IsInitialized());
    Tap("DeclineConsent");
    Quit();

    Start(requireConsent);
    RewardedAdButton& button = AddButton();
    TapWhenAnAdvertIsReady();
    // The tap on the button has brought up the consent form in place of an advert, and declining
    // it pays nothing.
    Tap("DeclineConsent");
    Advance(1);
    EXPECT_EQ(_Rewards, 0);

    Tap(_Button);
    // Asking again while the form is open must not lead to a second prize.
    button.Watch();
    Tap("AcceptConsent");
    Advance(1);
    EXPECT_EQ(std::pair(_Rewards, _Cancels), std::pair(1, 0));
    // The prize came from giving consent, without any advert, so the count of watched adverts
    // stays at 0.
    EXPECT_EQ(Tamsel::WatchRewardCount().Value(), 0);
    EXPECT_FALSE(Ads().IsConsentRequiredForRewarded());
}

// The player of the tools looks for these on their own layers only, and must still find them there.
TEST_F(AdvertStories, TheAutomaticPlayerAnswersTheConsentFormAndClosesAnAdvert) {
    Start([] { Setting().Consent.Required = true; });
    WaitUntil("the consent form", [this] { return IsShown("AcceptConsent"); });
    AutoPlayer player(*this);
    player.PlayUntil([this] { return !IsShown("AcceptConsent"); }, 30);
    EXPECT_FALSE(Ads().IsConsentRequiredForRewarded());

    // Stays empty until the advert closes, which tells "not closed yet" from "closed without a
    // reward".
    std::optional<bool> earned;
    ShowFullScreenPlaceholder(false, [&](bool reward) { earned = reward; });
    EXPECT_TRUE(Probe::FindOnLayer(FullScreenAdLayer, "CloseAd"));
    EXPECT_FALSE(Probe::FindOnLayer(ConsentLayer, "CloseAd"));
    player.PlayUntil([&] { return earned.has_value(); }, 30);
    EXPECT_EQ(earned, false);
}

TEST_F(AdvertStories, TheBannerFindsTheMarketPriceAndPaysAtEachRefresh) {
    // At a market price of 0.6 the floor of 0.5 can be filled, and the value 7 below shows that
    // the banner settled on it.
    Start([] { Setting().Ads.MarketPrice = 0.6; });
    const RoutineHandle keeping = Ads().StartRoutine(AdBreaks::KeepBannerUp());
    WaitUntil(
        "the banner", [this] { return IsShown("BannerPlaceholder"); }, 60);
    const Node strip = Find("BannerPlaceholder");
    EXPECT_EQ(strip.Size(), Vec2(1080, 150));
    // The centre lies half the strip's height above y = -5: 75 / 192 is about 0.39, which gives
    // -4.61.
    EXPECT_NEAR(strip.Position().y, -5 + 75 / 192.0, 0.001);
    EXPECT_EQ(World::Get<Banner>().KvpValue(), 7) << "the floor of 0.5";

    Advance(65);
    EXPECT_THAT(Telemetry::UserProperties(), Contains("LVT=1800"));

    // Stopped before the banner is hidden, as this routine is what keeps it up.
    keeping.Stop();
    Ads().HideBanner();
    Advance(0.1);
    // The node handle itself has turned empty, so the strip is destroyed and not merely hidden.
    EXPECT_FALSE(strip);
}

TEST_F(AdvertStories, AnInterstitialHoldsTheGameOnlyWhileItShows) {
    Start();
    Tamsel::AdsInterstitials().Edit() = {.intervals = {{0, 100, 1}}};
    const AudioSource& music = PlayMusic();
    const auto takeBreak = []() -> Routine { co_await AdBreaks::ShowInterstitialIfDue(); };
    for (const bool fails : {true, false}) {
        WaitUntil("an interstitial", [] { return Ads().HasInterstitial(); });
        Setting().Ads.FailToShow = fails;
        const RoutineHandle pause = Ads().StartRoutine(takeBreak());
        Advance(10);
        // After ten seconds a failed show has already let the routine go on, while a shown advert
        // holds it until CloseAd is tapped.
        EXPECT_EQ(pause.IsRunning(), !fails);
        if (!fails) {
            EXPECT_EQ(music.Volume(), 0);
            Tap("CloseAd");
            Advance(0.1);
        }
        EXPECT_FALSE(pause.IsRunning());
        EXPECT_EQ(music.Volume(), 1);
    }
    // Both rounds count, the failed one included.
    EXPECT_EQ(Tamsel::WatchInterCount().Value(), 2);
}

TEST_F(AdvertStories, AnAdvertCountsThoughTheGameIsKilledWhileItShows) {
    const struct {
        const char* Kind;
        std::function<void()> Show;
        // A function and not a reference, because the app is restarted in each round and the
        // record has to be looked up in the run that is current.
        BaseAppRecord<int>& (*Count)();
    } adverts[] = {
        {"interstitial",
         [this] {
             Tamsel::AdsInterstitials().Edit() = {.intervals = {{0, 100, 1}}};
             WaitUntil("an interstitial", [] { return Ads().HasInterstitial(); });
             // The lambda is gone at the end of this statement while its routine runs on, so it
             // must capture nothing: captures live in the lambda, not in the routine's frame.
             Ads().StartRoutine([]() -> Routine { co_await AdBreaks::ShowInterstitialIfDue(); }());
         },
         Tamsel::WatchInterCount},
        {"rewarded",
         [this] {
             AddButton();
             TapWhenAnAdvertIsReady();
         },
         Tamsel::WatchRewardCount},
        {"banner",
         [this] {
             Ads().StartRoutine(AdBreaks::KeepBannerUp());
             WaitUntil(
                 "the banner", [this] { return IsShown("BannerPlaceholder"); }, 60);
         },
         Tamsel::WatchBannerCount},
    };
    for (const auto& advert : adverts) {
        SCOPED_TRACE(advert.Kind);
        Start();
        advert.Show();
        // So short that the advert is still up when the game is killed; the count must therefore
        // be stored when the advert is shown, not when it closes.
        Advance(0.1);
        QuitAsIfKilled();
        TakeComplaints();
        Start();
        EXPECT_EQ(advert.Count().Value(), 1);
        Quit();
    }
}

TEST_F(AdvertStories, AReturningPlayerSeesAnAdvertAtLaunchAndAfterALongBreak) {
    Start();
    Tamsel::Gifts().Set({});
    Tamsel::SessionCount().Set(5);
    // Saved ahead of quitting, so that the next launch finds the records of a returning player.
    Tamsel::Save();
    Quit();
    Launch();
    WaitUntil("the advert", [this] { return IsShown("CloseAd"); });
    // Half a minute without a tap shows that the start waits for the advert to be closed.
    Advance(30);
    EXPECT_FALSE(Application::HasStarted());
    Tap("CloseAd");
    WaitUntil("the game", Application::HasStarted);

    // Five minutes away bring no advert and seven do. The shorter break comes first, so that no
    // advert is left on the screen when the second begins.
    for (const int minutes : {5, 7}) {
        Advance(2);
        Suspend(TimeSpan::FromMinutes(minutes));
        Advance(1);
        EXPECT_EQ(IsShown("CloseAd"), minutes == 7);
    }
}

} // namespace
} // namespace spades

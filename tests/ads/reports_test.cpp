/*
 * Checks what is reported about adverts: lifetime value, analytics events, the request log sent to
 * the back-end and the extras that bidders attach to requests. The tests let scripted adverts
 * load, raise their paid, closed and failed events by hand, and read the result from the event
 * list, the record store or the bodies the back-end accepted. Several tests relaunch midway,
 * because the log and the lifetime value have to outlive a run.
 */
#include "ads/ad_analytics_helper.h"
#include "ads/ad_logger.h"
#include "ads/ads_test.h"
#include "ads/header_bidding.h"
#include "platform/backend/embedded_backend.h"
#include "services/backend/game_services_tracker.h"

namespace spades {
namespace {

using enum AdFormat;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The embedded back-end, with a note of the bodies it accepted on each path.
struct WatchedBackend : EmbeddedBackend {
    // Only answers with status 200 are noted, so a rejected upload does not count as delivered.
    // The key is the end of the URL from its last slash, slash included, for example
    // "/adrequests".
    Task<HttpResponse> Send(HttpRequest request) override {
        const HttpResponse response = Answer(request);
        if (response.Status == 200)
            Accepted[request.Url.substr(request.Url.rfind('/'))].push_back(request.Body);
        co_return response;
    }

    std::map<std::string, std::vector<std::string>> Accepted;
};

class AdReports : public AdsTest {
protected:
    // Keeps the entries in the record store for the next half hour.
    static void PutOffTheUpload() { Tamsel::AdRequestData().Edit().LastUpdate = Time().UtcNow().Ticks(); }

    // One line per stored entry, in the order of the store: key=value, network, filled or failed,
    // then shown and the size where they apply, and last the amount paid.
    static std::vector<std::string> Entries(AdFormat format) {
        std::vector<std::string> lines;
        for (const AdRequestItem& entry : Tamsel::AdRequestData()->Requests)
            if (entry.Format == format)
                lines.push_back(Format("{0}={1} {2} {3}{4}{5} {6}", entry.KvpKey, entry.KvpValue, entry.RequestNetwork,
                                       entry.Fill ? "filled" : "failed", entry.Showed ? " shown" : "",
                                       entry.Size.empty() ? "" : " " + entry.Size, entry.Value));
        return lines;
    }

    // Looks at the latest request of the format only, so at least one must have been made.
    std::vector<std::string> Bidders(AdFormat format) {
        std::vector<std::string> names;
        for (const MediationExtras& extras : Unit(format).Calls.back().Request.Extras)
            names.push_back(extras.Network + " " + extras.Values.at("type"));
        return names;
    }

    void StartWithBidders() {
        // Registered before the bidders, so the list already holds an entry when they are called.
        // The tests can then tell whether a bidder keeps or replaces what it finds.
        World::Get<Interstitial>().AddExtrasCallback(Ads(), [](AdRequest& request) {
            request.Extras.push_back({"earlier", {{"type", "extras"}}});
        });
        AdsStartup::StartAmazon();
        AdsStartup::StartPubMatic();
        Start();
        Ads().RequestBanner();
        Advance(1);
    }
};

TEST_F(AdReports, TheLifetimeValueAddsUpOverFormatsAndRuns) {
    std::vector<std::string> heard;
    // Each payment has a run of its own. The listener is connected again every time, so the second
    // total of 1000 can only include the first 700 if that was saved.
    const auto pay = [&](AdFormat format, std::int64_t micros) {
        Start();
        Ads().OnUserLVTChanged.Connect(Ads(), [&](const UserLVTChangedData& paid) {
            heard.push_back(
                Format("{0} {1} {2} {3} {4}", paid.source, paid.adUnit, paid.network, paid.ammount, paid.LVT));
        });
        Unit(format).Ad->OnPaid.Raise({micros, "USD", 3});
        KillAndRelaunch();
        Prepare();
    };
    pay(REWARDED, 700);
    pay(APPOPEN, 300);
    EXPECT_THAT(heard,
                ElementsAre("REWARDED spades/rewarded adapter 700 700", "APPOPEN spades/app-open adapter 300 1000"));
}

TEST_F(AdReports, AnalyticsFollowsRequestsAndShows) {
    _Service->LoadSeconds = 1.5;
    // Floor 1 fails and floor 2 fills. At 1.5 seconds each, both loads are over within the 4
    // seconds below.
    Unit(INTERSTITIAL).FillsFrom = 2;
    AdAnalyticsHelper::Instance().ReportAppOpen = false;
    Start();
    Ads().RequestBanner();
    Advance(4);
    // A load that begins after this point cannot finish during the test and add a status event.
    _Service->LoadSeconds = 100;
    Ads().ShowInterstitial();
    Unit(INTERSTITIAL).Ad->OnFailedToShow.Raise();
    // Both callbacks may be null.
    Ads().ShowRewarded(nullptr, nullptr);
    Unit(REWARDED).Ad->EarnReward();
    Unit(REWARDED).Ad->OnClosed.Raise();

    using testing::MatchesRegex;
    EXPECT_THAT(
        EventsStartingWith("interstitial"),
        ElementsAre("interstitial_request_status type=RESQUESTED",
                    MatchesRegex("interstitial_request_status type=FAILED error=3 - No fill. time_failed=(1499|1500)"),
                    "interstitial_request_status type=RESQUESTED",
                    MatchesRegex("interstitial_request_status type=SUCCESS time_success=(1499|1500)"),
                    "interstitial_shown", "interstitial_show_status error= -  type=FAILED"));
    EXPECT_THAT(EventsStartingWith("rewarded_show"),
                ElementsAre("rewarded_shown", "rewarded_show_status type=FINISHED"));
    EXPECT_THAT(EventsStartingWith("banner"), ElementsAre("banner_request_status type=RESQUESTED", "banner_shown"));
    EXPECT_THAT(EventsStartingWith("appopen"), IsEmpty());
}

TEST_F(AdReports, EachRequestBecomesOneEntryEvenAcrossARestart) {
    // Without this the entries would be uploaded and leave the store before they can be compared.
    PutOffTheUpload();
    Unit(INTERSTITIAL).FillsFrom = 3;
    Start();
    Ads().RequestBanner();
    Advance(1);
    Ads().ShowInterstitial();
    // A second payment for the same interstitial adds no entry and no amount: it stays one entry
    // of 1500. A banner gets an entry for each payment, hence two of 5000.
    for (int twice = 0; twice < 2; ++twice) {
        Unit(INTERSTITIAL).Ad->OnPaid.Raise({1500, "USD"});
        Unit(BANNER).View.lock()->OnPaid.Raise({5000, "USD"});
    }
    Ads().ShowAppOpenAd();
    Unit(APPOPEN).Ad->OnFailedToShow.Raise();
    // The rewarded advert has loaded but was neither shown nor paid for, so its entry is still
    // pending. The next run writes it down as filled with 0.
    EXPECT_THAT(Entries(REWARDED), IsEmpty());

    RelaunchAndPrepare();
    AdsStartup::StartAds();
    EXPECT_THAT(Entries(INTERSTITIAL),
                ElementsAre("i=1 admob failed 0", "i=2 admob failed 0", "i=3 adapter filled shown 1500"));
    EXPECT_THAT(Entries(BANNER),
                ElementsAre("b=1 adapter filled shown 540x75 5000", "b=1 adapter filled shown 540x75 5000"));
    EXPECT_THAT(Entries(REWARDED), ElementsAre("r=1 adapter filled 0"));
    // App-open requests carry no floor, which gives n/a=0. An advert that fails to show is logged
    // as failed although it had loaded.
    EXPECT_THAT(Entries(APPOPEN), ElementsAre("n/a=0 adapter failed 0"));
}

TEST_F(AdReports, TheLogReachesTheBackEndAtOnceAndThenEveryHalfHour) {
    WatchedBackend& backend = World::Install<HttpClient, WatchedBackend>();
    GameServicesTracker::Initialize("en", "device", "Spades", "1.0", "origin");
    // The reference stays valid while other paths are added, because a std::map does not move its
    // elements.
    const std::vector<std::string>& uploads = backend.Accepted["/adrequests"];
    // Floors 1 and 2 fail one after the other. The first entry is uploaded at once and starts the
    // half hour; the second has to wait for it.
    Unit(REWARDED).FillsFrom = 3;
    Start();
    Advance(29 * 60);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_THAT(uploads[0], HasSubstr(R"("keyapp_value":1,"session_id":7)"));

    // 31 minutes in all: past the half hour, but short of the 45 minutes after which waiting
    // adverts are replaced and would add entries.
    Advance(2 * 60);
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_THAT(uploads[1], HasSubstr(R"("keyapp_value":2,"session_id":7)"));
    EXPECT_THAT(Tamsel::AdRequestData()->Requests, IsEmpty());
}

// An upload stamped while the clock ran ahead must not hold the log back until the clock gets there.
TEST_F(AdReports, AnUploadStampedInTheFutureHoldsNothingBack) {
    WatchedBackend& backend = World::Install<HttpClient, WatchedBackend>();
    GameServicesTracker::Initialize("en", "device", "Spades", "1.0", "origin");
    // Now minus this stamp is negative, so a plain test for 30 elapsed minutes would fail for a
    // whole year.
    Tamsel::AdRequestData().Edit().LastUpdate = Time().UtcNow().AddDays(365).Ticks();
    Unit(REWARDED).FillsFrom = 3;
    Start();
    Advance(60);
    EXPECT_THAT(backend.Accepted["/adrequests"], testing::SizeIs(1));
}

TEST(AdRequestLog, TheUploadHasTheBackEndsShape) {
    // A tick is 100 nanoseconds, so the 89 extra ticks appear as .0000089 seconds. The member set
    // to "unused" does not reach the text. The comparison is exact, so the order and spelling of
    // the keys count too.
    const AdRequestItem entry{true,  250,      DateTime(2026, 3, 4, 5, 6, 7).Ticks() + 89,
                              true,  1500.5f,  BANNER,
                              "net", "unused", "group",
                              "key", "540x75", 3,
                              9,     true};
    EXPECT_EQ(
        AdRequestsJson({entry}, ""),
        R"({"requests":[{"format":"BANNER","date":"2026-03-04T05:06:07.0000089","request_network":"net",)"
        R"("fill_network":"group","keyapp_key":"key","aquisition_source":"unknown","size":"540x75","value":1500.5,)"
        R"("request_delay":250,"keyapp_value":3,"session_id":9,"showed":true,"fill":true}]})");
}

TEST_F(AdReports, BiddersAddTheirExtrasInOrderWhileTheyAreEnabled) {
    StartWithBidders();
    // The earlier entry is gone: Amazon replaces the list it finds, and PubMatic adds to it.
    EXPECT_THAT(Bidders(INTERSTITIAL), ElementsAre("amazon interstitial", "pubmatic interstitial"));
    EXPECT_THAT(Bidders(BANNER), ElementsAre("amazon banner", "pubmatic banner"));
    EXPECT_THAT(Bidders(REWARDED), IsEmpty());

    World::Get<AmazonManager>().Initialize(true);
    World::Get<PubMaticManager>().Initialize(false);
    // Long enough for the waiting interstitial to be replaced at 45 minutes, which makes a new
    // request with PubMatic switched off.
    Advance(46 * 60);
    EXPECT_THAT(Bidders(INTERSTITIAL), ElementsAre("amazon interstitial"));
}

TEST_F(AdReports, ABidderThatIsMisconfiguredOrFailsLeavesRequestsAlone) {
    Settings& settings = World::Get<Device>().EditSettings();
    settings.HeaderBidding.FailToStart = true;
    AdsStartup::StartAmazon();
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("[AmazonManager] Initialization failed: ")));

    settings.HeaderBidding.FailToStart = false;
    settings.HeaderBidding.AmazonInterstitialSlotId = " ";
    settings.App.StorePage = "";
    StartWithBidders();
    // With a blank slot Amazon leaves the interstitial list untouched, so the earlier entry
    // survives. The banner slot is still set and works.
    EXPECT_THAT(Bidders(INTERSTITIAL), ElementsAre("earlier extras"));
    EXPECT_THAT(Bidders(BANNER), ElementsAre("amazon banner"));
    EXPECT_THAT(_Complaints, testing::Contains("PubMaticManager is not properly setup"));
}

} // namespace
} // namespace spades

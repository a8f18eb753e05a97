/*
 * Feeds offers to the gifts manager and follows them from being stored, through falling due and
 * being collected, to being dropped. Offers arrive either by editing the configuration in memory
 * and synchronising, or from a file read during a start. The clock is set by hand, and the offer
 * windows are written around the day it shows. The default gift depends on the number of starts as
 * well as on time, so most tests go through the fixture's full start and not through the manager
 * alone.
 */
#include "rewards/gifts/gifts_manager.h"
#include "support/granted_rewards.h"
#include "support/records_test.h"

namespace spades {
namespace {

using testing::ElementsAre;

class Gifts : public RecordsTest {
protected:
    // Noon of the day on which an offer with default dates begins; it ends on the next, so such an
    // offer is open now.
    Gifts() { Time().SetUtcNow({2026, 3, 4, 12}); }

    static GiftsManager& Manager() { return GiftsManager::Instance(); }
    // An empty name means that no gift is due.
    static std::string Due() { return Manager().GetAvailableGift().value_or(Gift()).Name; }

    // A start of the game in which remote configuration arrives in time.
    void Start() {
        // Init comes last because a start counts towards the default gift when the configuration
        // has been processed by then; the half second lets the fetch finish.
        Relaunch();
        Tamsel::FetchRemoteData();
        Advance(0.5);
        ASSERT_TRUE(Tamsel::RemoteConfigProcessed());
        Manager().Init();
    }

    static void Announce(std::vector<RC_Gift> gifts) {
        // Replaces the whole list, so a stored gift that is missing from the new one counts as
        // withdrawn.
        Tamsel::Gifts().Edit().gifts = std::move(gifts);
        Manager().SynchronizeGifts();
    }
    static RC_Gift Offer(std::string name, RC_Item item, std::string start = "20260304", std::string end = "20260305") {
        return {std::move(name), true, std::move(start), std::move(end), {}, std::move(item)};
    }
};

TEST_F(Gifts, TheDefaultGiftIsDueAtTheSecondStartAndOnlyOnce) {
    Start();
    EXPECT_EQ(Due(), "");
    Start();
    ASSERT_EQ(Due(), "gift_bg_7");
    EXPECT_EQ(Manager().GetAvailableGift()->ID, "BG07");
    Manager().OnGiftCollected("gift_bg_7");
    EXPECT_THAT(Telemetry::Events(), testing::Contains("gift_collected id=gift_bg_7"));
    Start();
    EXPECT_EQ(Due(), "");
}

TEST_F(Gifts, AfterLateConfigurationTimeMakesUpForTheUncountedStart) {
    Manager().Init();
    Tamsel::FetchRemoteData();
    Advance(0.5);
    // The first Init ran before the configuration and was not counted, which makes the next start
    // the first. Time then decides: nothing at 10,999 minutes, and the gift one minute later
    // without another start.
    Time().Skip(TimeSpan::FromMinutes(10'999));
    Start();
    EXPECT_EQ(Due(), "");
    Time().Skip(TimeSpan::FromMinutes(1));
    EXPECT_EQ(Due(), "gift_bg_7");
}

TEST_F(Gifts, CurrencyIsGrantedOnceAndHidesNoLaterGift) {
    Start();
    const GrantedRewards& granted = World::Get<GrantedRewards>();
    // An item holds a theme ID, diamonds and wands. Of the two offers named "gems" the later one
    // wins, and its 50 diamonds are granted without its 9 wands. The last offer names a theme, so
    // it counts as a theme gift despite its amounts.
    Announce({Offer("gems", {"", 5, 0}), Offer("gems", {"", 50, 9}), Offer("wands", {"", 0, 2}),
              Offer("felt", {"BG02", 7, 7})});
    for (const std::string name : {"gems", "wands"}) {
        EXPECT_EQ(Due(), name);
        Manager().CollectCurrencyGift(name);
        // The second call must grant nothing; the list below has one entry for each name.
        Manager().CollectCurrencyGift(name);
    }
    EXPECT_THAT(granted.List, ElementsAre("50 diamonds", "2 wands"));
    EXPECT_EQ(Manager().GetAvailableGift()->Type, EGift::Theme);
}

TEST_F(Gifts, OnlyAGiftOnOfferTodayStaysStored) {
    Start();
    const RC_Item item{"", 5, 0};
    RC_Gift switchedOff = Offer("a", item);
    switchedOff.is_available = false;
    // In turn: switched off, absent, starting tomorrow, ended yesterday, a day that does not
    // exist, year zero, a wrong format and an empty end.
    const RC_Gift withdrawals[] = {switchedOff,
                                   Offer("other", item),
                                   Offer("a", item, "20260305"),
                                   Offer("a", item, "20260101", "20260303"),
                                   Offer("a", item, "20260230"),
                                   Offer("a", item, "00000101"),
                                   Offer("a", item, "2026-1-1"),
                                   Offer("a", item, "20260101", "")};
    for (const RC_Gift& withdrawal : withdrawals) {
        // Offered afresh in each round, so that each withdrawal acts on a gift that is stored and
        // due.
        Announce({Offer("a", item)});
        EXPECT_EQ(Due(), "a");
        Announce({withdrawal});
        EXPECT_FALSE(Manager().Data().HasGift("a")) << ToJson(withdrawal);
    }

    // On its end date an offer is still kept, yet at noon it is no longer handed out.
    Announce({Offer("last day", item, "20260101", "20260304")});
    EXPECT_TRUE(Manager().Data().HasGift("last day"));
    EXPECT_EQ(Due(), "");
}

// A clock set outside the window and back again must not hand the same gift out twice.
TEST_F(Gifts, AGiftHandedOutStaysHandedOutWhileItIsConfigured) {
    _Options.RemoteConfigFile = _Folder.Write("remote.json", R"({"Gifts": {"gifts": [{"name": "gems",
        "is_available": true, "start_date": "20260304", "end_date": "20260310", "item": {"diamonds": 500}}]}})");
    std::vector<std::string> granted;
    const auto startAndCollect = [&](DateTime now) {
        Time().SetUtcNow(now);
        Start();
        if (const std::optional<Gift> gift = Manager().GetAvailableGift()) {
            // Fetched after the start, because the list of grants begins anew with each launch;
            // `granted` carries the entries across launches.
            const GrantedRewards& rewards = World::Get<GrantedRewards>();
            Manager().CollectCurrencyGift(gift->Name);
            granted.insert(granted.end(), rewards.List.begin(), rewards.List.end());
        }
    };
    startAndCollect({2026, 3, 4, 12});
    // Before the window, after it and years later. The collected gift must stay on record each
    // time, or coming back into the window would grant the 500 diamonds again.
    for (const DateTime outside : {DateTime{2026, 3, 1}, DateTime{2026, 3, 12}, DateTime{2030, 1, 1}}) {
        startAndCollect(outside);
        EXPECT_TRUE(Manager().Data().HasGift("gems"));
        startAndCollect({2026, 3, 5, 12});
    }
    EXPECT_THAT(granted, ElementsAre("500 diamonds"));

    // Withdrawn from the configuration, it is forgotten.
    _Options.RemoteConfigFile = _Folder.Write("remote.json", R"({"Gifts": {"gifts": []}})");
    startAndCollect({2026, 3, 5, 12});
    EXPECT_FALSE(Manager().Data().HasGift("gems"));
}

TEST_F(Gifts, ADamagedFileIsReportedAndStartsAfresh) {
    // A lone bracket is not valid JSON, so loading fails and the manager has to rebuild its
    // records, default gift included.
    SaveFile::Write(SaveFile::PathOf("GiftsData"), "[");
    Start();
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(testing::HasSubstr("[GiftsManager] Failed to load")));
    EXPECT_TRUE(Manager().Data().HasGift("gift_bg_7"));
}

} // namespace
} // namespace spades

/*
 * Drives the leagues screen in a running app, over a table where a bid is due, with canned
 * back-end answers. A test tells the WatchedBackend what to say before it opens the screen, then
 * reads the texts, cells and records and checks whether the game is paused. PromotionTest uses the
 * same fixture and moves on to the next week, so its tests begin with a prize due and differ in
 * how the screens are left.
 */
#include "app/model/screen_payloads.h"
#include "app/records/tamsel.h"
#include "driver/auto_player.h"
#include "driver/table_steps.h"
#include "progression/leagues/leaderboard.h"
#include "progression/leagues/screens/league_views.h"
#include "progression/levels/level_manager.h"
#include "support/app_test.h"
#include "support/watched_backend.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

using namespace testing;

constexpr const char* kBoard = "/game/spades/get/user/leaderboard";
constexpr const char* kTier = "/game/spades/get/user/league";
constexpr int kTopPrize = 300;

class LeagueScreensTest : public AppTest {
protected:
    LeagueScreensTest() {
        BeforeEachStart = [this] { _Server = &World::Install<HttpClient, WatchedBackend>(); };
        TableSteps::SitDown(*this, EGameMode::Competitive);
        TableSteps::WaitForBidTurn(*this);
    }

    // Returns once the wait sign has gone, so it suits answers that arrive. After an error the
    // sign stays up, and a test has to use Open instead.
    void OpenLeagues(std::any payload = {}) {
        Open(ScreenIDs::Leagues, Layers::Leagues, std::move(payload));
        WaitUntil("the answer", [&] { return !IsShown("PleaseWait"); });
    }
    void CloseLeagues() {
        Tap("UILeaguesScreen/Close");
        WaitForScreen(ScreenIDs::Bid);
    }
    void ServeBoard(int rank, int players, int promoted, int demoted) {
        _Server->Say(kBoard,
                     Leaderboard::Debug_CreateFakeLeagueJSON(2026, 10, "gold", rank, players, promoted, demoted));
    }
    std::vector<std::string> TextsOf(std::string_view path) const { return Probe::Texts(Find(path)); }

    static int Experience() { return LevelManager::Instance().GetTotalEarnedXP(); }
    static bool IsPaused() { return GameStore::Instance()->GamePaused(); }

    WatchedBackend* _Server = nullptr;
};

TEST_F(LeagueScreensTest, TheBoardShowsItsZonesAndPrizesWhileTheGameWaits) {
    _Server->Say(kTier, Leaderboard::Debug_CreateFakeLeagueInfoJSON("gold"));
    ServeBoard(2, 6, 2, 2);
    OpenLeagues();
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(Tamsel::LeagueNotifiedWeekEnd().Value());
    // The tier that the back-end calls gold is shown as Silver, so the zones lead up to Gold and
    // down to Bronze.
    EXPECT_THAT(TextsOf("UILeaguesScreen"), IsSupersetOf({"Silver", "Promotion: top 2", "Demotion: bottom 2"}));
    EXPECT_EQ(TextOf("UILeaguesScreen/Rank"), "2");
    EXPECT_THAT(TextOf("TimeLeft"), StartsWith("Ends in 04:11:59:"));
    // Cells count from 0 and ranks from 1, so rank 2 is Cell_1. It lies in the promotion zone and
    // shows one text more, 250, than Cell_2 outside the zone.
    EXPECT_THAT(TextsOf("Cell_1"), ElementsAre("2", Tamsel::UserName().Value(), "250", "50"));
    EXPECT_THAT(TextsOf("Cell_2"), ElementsAre("3", "TestUser_3", "40"));
    EXPECT_EQ(TextOf("Cell_100"), "Moving up to Gold");
    EXPECT_EQ(TextOf("Cell_200"), "Moving down to Bronze");
    float above = 100;
    for (int id : {0, 1, 100, 2, 3, 200, 4, 5}) {
        const float height = Find(Format("Cell_{0}", id)).Position().y;
        // Each cell has to lie lower than the one before: exchange hands back the previous height
        // and keeps the new one. Cell_100 thus follows the two promoted rows, and Cell_200
        // precedes the two demoted ones.
        EXPECT_LT(height, std::exchange(above, height)) << id;
    }
    EXPECT_EQ(Find("Cell_1/Trend").GetInt("direction"), 1);
    EXPECT_EQ(Find("Cell_4/Trend").GetInt("direction"), -1);

    EXPECT_FALSE(CanTap("Cell_0/Player"));
    Tap("Cell_1/Player");
    Tap("UIProfileScreen/Close");
    Tap("UILeaguesScreen/Info");
    WaitForScreen(ScreenIDs::LeaguesInfo);
    // The leading space keeps a larger number such as 110 from matching.
    EXPECT_THAT(TextOf("UILeaguesInfoScreen/Message"), HasSubstr(" 10 league points"));
    Tap("UILeaguesInfoScreen/Continue");
    WaitForScreen(ScreenIDs::Leagues);
    EXPECT_TRUE(IsPaused());
    CloseLeagues();
    EXPECT_FALSE(IsPaused());

    ServeBoard(6, 6, 0, 1);
    OpenLeagues();
    EXPECT_FALSE(IsShown("TopZone") || IsShown("Cell_100"));
    EXPECT_EQ(TextOf("BottomZone"), "Demotion: bottom 1");
}

TEST_F(LeagueScreensTest, TenThousandRowsMakeOnlyTheCellsInViewAndOpenAtThePlayer) {
    ServeBoard(9000, 10'000, 5, 5);
    OpenLeagues();
    RecyclingList& list = *Find("UILeaguesScreen/List").GetComponent<RecyclingList>();
    EXPECT_EQ(list.Count(), 10'002);
    Advance(0.5);
    EXPECT_TRUE(CanTap("Cell_8999/Player"));

    for (int drag = 0; drag < 2; ++drag)
        Drag({0, -2}, {0, 2});
    Advance(5);
    EXPECT_FALSE(IsShown("Cell_8999"));
    Tap("FindMe");
    EXPECT_TRUE(CanTap("Cell_8999/Player"));
    // Counted after the long scroll and the jump back, so the bound holds only while cells are
    // reused for new rows.
    EXPECT_LE(list.CellsMade(), 12u);
}

TEST_F(LeagueScreensTest, OddRowsAreShownAsPlainTextThatFits) {
    _Server->Say(kBoard, R"({"success":true,"leaderboard":{"rankings":[
        {"rank":-2147483648,"points":2147483647,"user":"<b>Bold</b>\n{0}","country":"../x","promotePosition":true},
        {"user":")" + std::string(100'000, 'W') +
                             R"(","thumbnail":-1,"demotePosition":true}, {}, {"me":true,"rank":2147483647}]}})");
    OpenLeagues();
    // The tags appear as typed, the line break is dropped and {0} is not taken for a placeholder.
    EXPECT_EQ(TextOf("Cell_0/UserName"), "<b>Bold</b>{0}");
    EXPECT_TRUE(Find("Cell_1/UserName").GetBool("truncated"));
    EXPECT_NE(Image(Find("Cell_2/Picture")).GetSprite(), "");
    EXPECT_THAT(Probe::LayoutFaults(), IsEmpty());
}

TEST_F(LeagueScreensTest, WithoutABoardItWaitsInvitesOrCloses) {
    _Server->Say(kBoard, "", 500);
    Open(ScreenIDs::Leagues, Layers::Leagues);
    Advance(10);
    EXPECT_TRUE(IsShown("PleaseWait"));
    EXPECT_THAT(TakeComplaints(), Contains(HasSubstr("Failed to fetch leagues")));
    CloseLeagues();

    _Server->Say(kBoard, R"({"success":true,"leaderboard":{"rankings":[]}})");
    OpenLeagues();
    EXPECT_TRUE(IsShown("NotJoined"));
    EXPECT_EQ(TextOf("UILeaguesScreen/Rank"), "-");
    EXPECT_THAT(TextOf("TimeLeft"), StartsWith("Ends in 04:23:59:"));
    // Longer than the 4 days and 23 hours left on the timer, which then hides.
    Time().Skip(TimeSpan::FromDays(5));
    Advance(1.5);
    EXPECT_FALSE(IsShown("TimeLeft"));
    CloseLeagues();

    // The record now claims a league while the back-end still answers with no rankings. The screen
    // opens, then closes without a tap and lets the game go on.
    Tamsel::IsUserInLeague().Set(true);
    PushScreen(ScreenIDs::Leagues, Layers::Leagues);
    ASSERT_TRUE(IsOpen(ScreenIDs::Leagues));
    WaitForScreen(ScreenIDs::Bid);
    EXPECT_FALSE(IsPaused());
}

// The player has won last week's league, and has not looked yet.
class PromotionTest : public LeagueScreensTest {
protected:
    PromotionTest() {
        OpenLeagues();
        CloseLeagues();
        ReportWins(13);
        Restart(TimeSpan::FromDays(5));
        AutoPlayer(*this).PlayUntil([&] { return IsOnTop(ScreenIDs::Bid); }, Patience);
    }

    // Compares the total, so the player must have had no experience before the prize. The second
    // look, two hours later, must neither show the promotion again nor add to the total.
    void ExpectPaidOnce() {
        EXPECT_EQ(Experience(), kTopPrize);
        Restart(TimeSpan::FromHours(2));
        OpenLeagues();
        Advance(3);
        EXPECT_FALSE(IsOpen(ScreenIDs::PromotionLeague));
        EXPECT_EQ(Experience(), kTopPrize);
    }
};

TEST_F(PromotionTest, ThePrizeIsPaidThoughTheLeaguesCloseBeforeTheAnswer) {
    // Open does not wait for the answer, so the tap comes first; the empty list of judged weeks
    // proves it.
    Open(ScreenIDs::Leagues, Layers::Leagues);
    Tap("UILeaguesScreen/Close");
    ASSERT_EQ(Tamsel::WeeklyLeagues()->WeeklyLeagues.size(), 0u);
    Advance(5);
    EXPECT_TRUE(IsOnTop(ScreenIDs::Bid));
    ExpectPaidOnce();
}

TEST_F(PromotionTest, ThePrizeIsPaidThoughItsScreenClosesBeforeTheStarsFly) {
    OpenLeagues();
    WaitForScreen(ScreenIDs::PromotionLeague);
    // The promotion screen is up and nothing is paid yet, so closing it early must not lose the
    // prize.
    ASSERT_EQ(Experience(), 0);
    Tap("UIPromotionLeagueScreen/Close");
    Advance(3);
    ExpectPaidOnce();
}

TEST_F(PromotionTest, AfterAVictoryItIsPaidQuietlyAndTheMenuOpensOnce) {
    OpenLeagues(UILeaguesData{.FromVictory = true});
    Advance(3);
    // Kept before the first tap, because the second has to land on the same spot even if the
    // button has gone by then.
    const Vec2 close = Find("UILeaguesScreen/Close").Position();
    TapAt(close);
    TapAt(close);
    WaitForScreen(ScreenIDs::Menu);
    EXPECT_EQ(ScreenStack(), "UIMainMenuScreen, UIBidScreen, UIGameScreen");
    EXPECT_TRUE(IsPaused());
    ExpectPaidOnce();
}

} // namespace
} // namespace spades

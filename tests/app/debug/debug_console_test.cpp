/*
 * Drives the developer console as a user would, by taps on named elements, and checks the effect
 * in the records, the stores and the texts on screen. The first stories cover the way in, the game
 * actions and the grants; the later ones cover the inspector's tabs and the live watches. The
 * fixture offers the long way in through EnterCode and a short one through Unlock, which
 * OpenInspector builds on.
 */
#include "app/debug/debug_options.h"
#include "app/debug/tamsel_inspector.h"
#include "app/model/developer_access.h"
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "progression/goals/goals_manager.h"
#include "progression/levels/level_manager.h"
#include "support/app_test.h"

namespace spades {
namespace {

using namespace testing;

class DebugConsoleStory : public AppTest {
protected:
    // Raises the grant signal directly, which skips the taps and the code where they are not what
    // is being tested.
    void Unlock() { World::Get<DeveloperAccess>().OnGranted.Raise(); }

    void EnterCode(std::string_view code) {
        // Cleared first, so that nothing typed earlier can become part of this code.
        Tap("UIDeveloperGate/Clear");
        for (const char key : code)
            Tap(std::string("Key") + key);
        Tap("UIDeveloperGate/Confirm");
    }

    void OpenInspector() {
        Start();
        Unlock();
        Tap("Inspector");
    }

    size_t RowCount() { return Find("TamselInspector/Rows").Children().size(); }
};

TEST_F(DebugConsoleStory, ElevenTapsAndTheCodeOpenThePageFromWhichAGameIsWon) {
    TableSteps::StartAtFirstTurn(*this);
    Tap("UIGameScreen/Settings");
    for (int tap = 0; tap < 11; ++tap)
        Tap("UISettingsScreen/Version");
    // A wrong code comes first, to show that the eleven taps do not open the console by
    // themselves.
    EnterCode("*11111#");
    EXPECT_FALSE(IsShown("DebugConsole"));

    EnterCode("*31907#");
    EXPECT_EQ(TextOf("Seed/Value"), std::to_string(TableSteps::CurrentGame().Seed()));
    Tap("Page/Close");
    Tap("UISettingsScreen/Close");
    Tap("DebugConsole/Handle");
    Tap("WinGame");
    WaitForScreen(ScreenIDs::Win);
    EXPECT_EQ(Tamsel::GamesWon().Value(), 1);

    // The grant belongs to one run: after a restart the console has to be unlocked again.
    Restart();
    EXPECT_FALSE(IsShown("DebugConsole"));
}

TEST_F(DebugConsoleStory, ActionsWaitForWhatTheyWorkOn) {
    Launch();
    // No game is running yet, so these calls must change nothing and must not throw. The seed
    // reads -1 for lack of a game.
    DebugOptions::AddCoins500();
    DebugOptions::CompleteGoal(0);
    DebugOptions::WinGame();
    EXPECT_EQ(Tamsel::Diamonds().Value(), 0);
    EXPECT_EQ(DebugOptions::Seed(), -1);

    TableSteps::SitDown(*this);
    TableSteps::WaitForBidTurn(*this);
    // Called while the bid is still awaited, this must not end the game; the steps after it need
    // the game to go on. The same action counts as a loss once it is the player's turn to play.
    DebugOptions::LoseGame();
    TableSteps::TakeSuggestedBid(*this);
    TableSteps::WaitForTurn(*this);
    Unlock();
    Tap("LoseGame");
    WaitForScreen(ScreenIDs::EndScoreScreen);
    EXPECT_EQ(Tamsel::GamesLost().Value(), 1);
}

TEST_F(DebugConsoleStory, DiamondsGoalsAndTheWeeklyBadgeAreGrantedAndLast) {
    Start();
    const int diamonds = Tamsel::Diamonds().Value();
    const int wins = Tamsel::WeeklyBoss()->wins_required;
    Unlock();
    Tap("AddCoins500");
    Tap("CompleteGoal1");
    Tap("CompleteGoal3");
    // Stops one short of the goal: with three wins required it taps twice, and the badge must
    // still be locked.
    for (int tap = 1; tap < wins; ++tap)
        Tap("AddWeeklyProgress");
    EXPECT_THAT(Tamsel::Badges()->Unlocked, IsEmpty());
    Tap("AddWeeklyProgress");
    // One tap more than needed. Progress is expected to stay at the required number, and the badge
    // to be unlocked once.
    Tap("AddWeeklyProgress");

    Tap("ShowWeeklyState");
    EXPECT_THAT(TextOf("NativeDialog/Message"), StartsWith("Initialized: True\nIsActive: True\nWeekIndex: "));
    // The open dialog must keep taps from reaching the console beneath it.
    EXPECT_FALSE(CanTap("AddCoins500"));
    Tap("NativeDialog/Submit");
    Tap("ShowWeeklyConfig");
    EXPECT_THAT(TextOf("NativeDialog/Message"), HasSubstr(Format("\nWins Required: {0}\n", wins)));

    Restart();
    const WeeklyData& week = Tamsel::WeeklyData().Value();
    EXPECT_EQ(Tamsel::Diamonds().Value(), diamonds + 500);
    EXPECT_EQ(GoalsManager::Instance().GetUncollectedGoalsCount(), 2);
    EXPECT_EQ(LevelManager::Instance().CurrentLvl(), Tamsel::WeeklyBoss()->min_player_level);
    EXPECT_EQ(week.CurrentProgress, wins);
    EXPECT_EQ(week.PendingUnlockedBadge, week.CurrentBadgeID);
    EXPECT_THAT(Tamsel::Badges()->Unlocked, ElementsAre(Field(&BadgeData::ID, week.CurrentBadgeID)));
}

TEST_F(DebugConsoleStory, TheInspectorListsRecordsAndRunsFunctions) {
    OpenInspector();
    EXPECT_EQ(RowCount(), Tamsel::GetLocalRecords().size());
    EXPECT_FALSE(IsShown("Row_Diamonds/Action"));
    Tap("TamselInspector/Close");
    // Set while the inspector is closed, so the row shows 4321 only if the value is read anew on
    // opening.
    Tamsel::Diamonds().Set(4321);
    Tap("Inspector");
    EXPECT_EQ(TextOf("Row_Diamonds/Value"), "4321");

    Tap("Remote");
    EXPECT_EQ(RowCount(), Tamsel::GetRemoteRecords().size());
    EXPECT_EQ(TextOf("Row_WeeklyBoss/Value"), "Json Field");
    Tap("Row_WeeklyBoss/Action");
    EXPECT_THAT(Find("JsonText").GetString("text"), StartsWith("{\n  \"enabled\": true,\n"));

    Tap("Functions");
    // A function's row stays blank until its action runs it, after which it holds the result.
    EXPECT_EQ(TextOf("Row_CanShowAppRater/Value"), "");
    Tap("Row_CanShowAppRater/Action");
    EXPECT_EQ(TextOf("Row_CanShowAppRater/Value"), "False");

    // The caption names what the next tap would do: the first tap starts the sync and leaves "Stop
    // Sync", the second stops it again.
    for (const char* caption : {"Stop Sync", "Start Sync"}) {
        Tap("Sync");
        EXPECT_EQ(TextOf("Sync"), caption);
    }
}

// A sample object with one watchable member of each sort: a plain field, an optional, a method
// that returns a record, and a static function. It is an Owner whose end the watches must notice.
struct Shop : Owner {
    int Stock = 3;
    std::optional<std::string> Keeper;

    // The current stock becomes the ID, so the JSON view also shows whether the method was called
    // afresh.
    BadgeData Sign() const { return {Stock, 7}; }
    static int Branches() { return 12; }
    static WatchTable<Shop> Watchable() {
        return {{"Stock", &Shop::Stock}, {"Keeper", &Shop::Keeper}, {"Sign", &Shop::Sign}, {"Branches", &Branches}};
    }
};

TEST_F(DebugConsoleStory, WatchesFollowTheirMembersLive) {
    // On the heap, so that the test can destroy it while its watches are still listed.
    auto shop = std::make_unique<Shop>();
    Launch();
    // Refused with -1, because the inspector has not been opened yet.
    EXPECT_EQ(TamselInspector::Register("early", shop.get(), "Stock", false), -1);
    OpenInspector();
    // Four more refusals: a name that is not in the table, a static member with an instance, an
    // instance member without one, and a null instance.
    EXPECT_EQ(TamselInspector::Register("missing", shop.get(), "Till", false), -1);
    EXPECT_EQ(TamselInspector::Register("static", shop.get(), "Branches", false), -1);
    EXPECT_EQ(TamselInspector::Register<Shop>("instance", "Stock", false), -1);
    EXPECT_EQ(TamselInspector::Register<Shop>("null", nullptr, "Branches", false), -1);

    TamselInspector::RemoveWatch(TamselInspector::Register("removed", shop.get(), "Stock", false));
    // The number 2 is expected because refused calls use none up and the number of the removed
    // watch is not given out again.
    EXPECT_EQ(TamselInspector::Register("stock", shop.get(), "Stock", false), 2);
    TamselInspector::Register("keeper", shop.get(), "Keeper", false);
    TamselInspector::Register("sign", shop.get(), "Sign", true);
    TamselInspector::Register<Shop>("branches", "Branches", false);
    Tap("Watches");
    shop->Stock = 9;
    Tap("Watches");
    // Changed after the tab was last drawn, when the stock was 9, so 5 can appear only through the
    // live refresh.
    shop->Stock = 5;
    Advance(0.1);
    // Four rows give nine texts, as the JSON row adds the caption of its button. The empty
    // optional reads "n/a".
    EXPECT_THAT(Probe::Texts(Find("TamselInspector/Rows")),
                ElementsAre("stock", "5", "keeper", "n/a", "sign", "Json Field", "Open", "branches", "12"));
    Tap("Row_sign/Action");
    EXPECT_EQ(Find("JsonText").GetString("text"), "{\n  \"ID\": 5,\n  \"Date\": 7\n}");

    // The watches outlive the shop. They must then show "n/a" and no longer read the freed object.
    shop.reset();
    Advance(0.1);
    EXPECT_EQ(TextOf("Row_stock/Value"), "n/a");
}

} // namespace
} // namespace spades

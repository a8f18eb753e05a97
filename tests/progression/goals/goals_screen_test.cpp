/*
 * Works the goals screen as a player would, through taps and visible text, and checks the XP paid
 * on the side. Opening the screen is what collects completed goals; Continue becomes tappable once
 * that has ended, so the helpers wait for it before leaving.
 */
#include "engine/world.h"
#include "progression/goals/goals_manager.h"
#include "progression/levels/level_manager.h"
#include "support/app_test.h"
#include "support/telemetry.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class GoalsScreenTest : public AppTest {
protected:
    GoalsScreenTest() {
        Start();
        WaitUntil("the day's goals", [] { return !Goals().CurrentGoals().empty(); });
    }

    static GoalsManager& Goals() { return GoalsManager::Instance(); }
    static int EarnedXP() { return LevelManager::Instance().GetTotalEarnedXP(); }

    void OpenAndCollect() {
        Open(ScreenIDs::Goals, Layers::TablePopup);
        // The close button stays out of reach while collecting is under way.
        EXPECT_FALSE(CanTap("UIGoalsScreen/Close"));
        WaitUntil("the collecting to end", [&] { return CanTap("UIGoalsScreen/Continue"); });
    }
    void Leave() {
        Tap("UIGoalsScreen/Continue");
        Advance(1);
        EXPECT_FALSE(IsOpen(ScreenIDs::Goals));
    }
};

TEST_F(GoalsScreenTest, OpeningCollectsWhatIsCompletedAndTheBonusAfterTheThird) {
    Goals().Debug_SetGoalCompleted(0);
    Goals().Debug_SetGoalCompleted(2);
    OpenAndCollect();
    EXPECT_EQ(EarnedXP(), 40);
    // Goal 9 reads 5 of 5, while the unfinished goal 25 still shows what it asks for.
    EXPECT_THAT(Probe::Texts(Find("UIGoalsScreen")), IsSupersetOf({"5 / 5", "Play 40 cards", "0 / 40", "Earned"}));
    EXPECT_FALSE(IsShown("UIGoalsScreen/Timer"));
    Leave();

    Goals().Debug_SetGoalCompleted(1);
    OpenAndCollect();
    // The third goal adds 20 and completes the set, which adds the bonus of 50 to the earlier 40.
    EXPECT_EQ(EarnedXP(), 110);
    Leave();

    OpenAndCollect();
    // This is 22:59:59.5. A tenth of a second later 1:00:00.4 is left, and the fraction is not
    // shown.
    Time().SetUtcNow(Time().UtcNow().Date().AddHours(23).AddSeconds(-0.5));
    Advance(0.1);
    EXPECT_EQ(TextOf("UIGoalsScreen/TimeLeft"), "New goals in 01:00:00");
    EXPECT_FALSE(IsShown("UIGoalsScreen/Steps"));
    EXPECT_EQ(EarnedXP(), 110);
    EXPECT_THAT(Telemetry::Events(), Contains("user_has_seen_goal id=WinGames").Times(1));
}

TEST_F(GoalsScreenTest, AVisitCutShortLosesNothingAndPaysNothingTwice) {
    for (int index = 0; index < 3; ++index)
        Goals().Debug_SetGoalCompleted(index);
    Open(ScreenIDs::Goals, Layers::TablePopup);
    WaitUntil("the last goal", [] { return Goals().AreAllGoalsCollected(); });
    // The screen goes after the third goal is paid but before the bonus: 3 × 20 is 60, and the
    // next visit adds the missing 50.
    PopScreen(ScreenIDs::Goals);
    Advance(10);
    EXPECT_EQ(EarnedXP(), 60);
    OpenAndCollect();
    EXPECT_EQ(EarnedXP(), 110);
}

TEST_F(GoalsScreenTest, AfterAGameItAnnouncesANewLevelAndLeadsOnToTheMenu) {
    // One point short of the next level, so a single goal's 20 XP is enough to reach it.
    LevelManager::Instance().AddXP(LevelManager::Instance().XpToNextLvl() - 1);
    Goals().Debug_SetGoalCompleted(0);
    Open(ScreenIDs::Goals, Layers::TablePopup, true);
    WaitForScreen(ScreenIDs::LevelUp);
    PopScreen(ScreenIDs::LevelUp);
    Leave();
    EXPECT_TRUE(IsOnTop(ScreenIDs::Menu));
}

TEST_F(GoalsScreenTest, TheDevelopersPickerReplacesAGoal) {
    OpenAndCollect();
    EXPECT_FALSE(IsShown("DebugButton"));
    // The button is hidden by default and has to be shown before it can be tapped.
    Find("UIGoalsScreen").Part("DebugButton").Show();
    Tap("DebugButton");
    Tap(Find("DebugPanel").Parts("Slot2").front());
    Tap("DebugPanel/Generate");
    // Only the second slot changes, from goal 25 to goal 1.
    EXPECT_THAT(Goals().CurrentGoals(),
                testing::ElementsAre(testing::Property(&AGoal::Id, 9), testing::Property(&AGoal::Id, 1),
                                     testing::Property(&AGoal::Id, 30)));
}

} // namespace
} // namespace spades

#include "app/records/tamsel.h"
#include "driver/auto_player.h"
#include "driver/result_steps.h"
#include "platform/backend/messages.h"
#include "progression/goals/goals_manager.h"
#include "progression/levels/level_manager.h"
#include "support/app_test.h"
#include "support/watched_backend.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

class WeeklyStory : public AppTest {
protected:
    // Past whatever results, gifts and adverts come first.
    void PlayUntilOnTop(ScreenID screen) {
        AutoPlayer(*this).PlayUntil([&] { return IsOnTop(screen); }, 120);
    }

    void OpenWeeklyFromTable() {
        PlayUntilOnTop(ScreenIDs::Bid);
        Tap("UIGameScreen/Menu");
        Tap("WeeklyButton/Root");
    }

    void AcceptChallenge() {
        Tap("UIWeeklyIntroScreen/Start");
        WaitUntil("the old game to be cleared away", [&] { return !IsOpen(ScreenIDs::Bid); });
    }

    // Wins the game that is being dealt, and taps through to the menu.
    void WinAgainstBoss() {
        PlayUntilOnTop(ScreenIDs::Bid);
        ASSERT_TRUE(TableSteps::CurrentGame().GetPlayer(RightSeat).IsWeeklyBoss);
        EndRoundWith(*this, {.ScoresBefore = {490, 0}, .Bids = {4, 3, 3, 3}, .Tricks = {4, 3, 3, 3}});
        PlayUntilOnTop(ScreenIDs::Menu);
    }

    // The back-end is asked the time as the game starts late on Sunday the 8th of March 2026; the player begins the
    // challenge in the first minutes of Monday, and the game starts again ten minutes later.
    void BeginChallengeJustAfterMidnightAndRestart(const std::string& serverTime = "") {
        BeforeEachStart = [serverTime] {
            WatchedBackend& backend = World::Install<HttpClient, WatchedBackend>();
            if (!serverTime.empty())
                backend.Say(kServerTimePath, serverTime);
        };
        Start([] { Time().SetUtcNow(DateTime(2026, 3, 8, 23, 30)); });
        LevelManager::Instance().Debug_SetLevel(4);
        Advance(3);
        Suspend(TimeSpan::FromMinutes(45));
        Open(ScreenIDs::WeeklyIntroScreen, Layers::AboveMenu);
        AcceptChallenge();
        EXPECT_EQ(Tamsel::WeeklyBossState()->WeekIndex, 11);
        const DateTime begun = Time().UtcNow();
        WinAgainstBoss();
        // The win is timed by the server's clock, by which the next day's bosses come a day after it.
        if (serverTime.empty()) {
            EXPECT_NEAR((DateTime(Tamsel::WeeklyBossState()->LastBossWinUtcTicks) - begun).TotalMinutes(), 5, 5);
        }

        Restart(TimeSpan::FromMinutes(10));
        EXPECT_TRUE(Tamsel::WeeklyBossState()->IsActive);
        EXPECT_EQ(Tamsel::WeeklyBossState()->WeekIndex, 11);
        EXPECT_EQ(Tamsel::WeeklyBossState()->BossWinsThisWeek, 1);
        EXPECT_EQ(Tamsel::WeeklyData()->CurrentProgress, 1);
    }
};

TEST_F(WeeklyStory, AChallengeBegunInTheFirstHourOfMondayLastsTheWeekByTheBuiltInBackEnd) {
    BeginChallengeJustAfterMidnightAndRestart();
}

TEST_F(WeeklyStory, AChallengeLastsTheWeekThoughTheServerIsAMonthOut) {
    BeginChallengeJustAfterMidnightAndRestart(R"({"utc_time":"2026-04-06T10:00:00Z"})");
}

TEST_F(WeeklyStory, TheLastBadgeOfTheYearIsWonAndIsStillThereInTheNewYear) {
    Start([] { Time().SetUtcNow(DateTime(2026, 12, 31, 12)); });
    Tamsel::WatchedNil().Set(true);
    Tap("UIWelcomeScreen/Continue");
    OpenWeeklyFromTable();
    EXPECT_EQ(TextOf("WeeklyButton/TimeLeft"), "Unlocks at level 4");
    Tap("UIGenericMessage/Accept");

    LevelManager::Instance().Debug_SetLevel(4);
    Tamsel::WeeklyBoss().Edit().min_games_between_boss = 0;
    Tamsel::WeeklyBoss().Edit().spawn_chance_percent = 100;
    Tap("WeeklyButton/Root");
    AcceptChallenge();
    for (int win = 1; win <= 3; ++win) {
        WinAgainstBoss();
        EXPECT_EQ(Tamsel::WeeklyData()->CurrentProgress, win);
        EXPECT_EQ(IsShown("WeeklyButton/Check"), win == 3);
        if (win < 3)
            Tap("UIMainMenuScreen/Competitive");
    }
    // The third win also completed a first-day goal, which was collected on the way to the menu.
    EXPECT_TRUE(GoalsManager::Instance().CurrentGoals().back().Collected());

    Restart(TimeSpan::FromDays(4));
    EXPECT_EQ(Tamsel::WeeklyData()->CurrentBadgeID, 202702);
    OpenWeeklyFromTable();
    EXPECT_FALSE(IsShown("WeeklyButton/Check"));
    EXPECT_FALSE(GoalsManager::Instance().CurrentGoals().back().Collected());
    AcceptChallenge();
    OpenWeeklyFromTable();
    Tap("UIWeeklyChallengeScreen/Collection");
    WaitForScreen(ScreenIDs::BadgesScreen);
    EXPECT_EQ(TextOf("UIBadgesScreen/Date"), "12/31/2026");
    EXPECT_EQ(Image(Find("UIBadgesScreen/Badge")).GetSprite(), "game/badges/Week53");
}

} // namespace
} // namespace spades

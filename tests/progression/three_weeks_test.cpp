#include "app/records/tamsel.h"
#include "driver/auto_player.h"
#include "driver/result_steps.h"
#include "progression/goals/goals_manager.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "support/app_test.h"
#include "support/watched_backend.h"

namespace spades {
namespace {

using namespace testing;

// The last two weeks of 2026 and the first of 2027. What would take hours of play is put into the records instead.
class ThreeWeeks : public AppTest {
protected:
    static int Experience() { return LevelManager::Instance().GetTotalEarnedXP(); }
    static GoalsManager& Goals() { return GoalsManager::Instance(); }

    // Gets past whatever comes before it.
    void PlayUntil(ScreenID screen) {
        AutoPlayer(*this).PlayUntil([&] { return IsOnTop(screen); }, 120);
        WaitForScreen(screen);
    }

    void ComeBackOn(DateTime date) {
        Restart(date - Time().UtcNow());
        PlayUntil(ScreenIDs::Bid);
    }

    void LookAtTheLeague() {
        Tap("UIGameScreen/Leagues");
        WaitUntil("the leaderboard", [&] { return IsShown("UILeaguesScreen/Board"); });
    }

    // Wins in the round that is being bid, and taps through the results.
    void WinTheGame() {
        EndRoundWith(*this, {.ScoresBefore = {490, 0}, .Bids = {4, 3, 3, 3}, .Tricks = {4, 3, 3, 3}});
        PlayUntil(ScreenIDs::EndScoreScreen);
    }

    void BeatTheBoss() {
        PlayUntil(ScreenIDs::Bid);
        EXPECT_TRUE(TableSteps::CurrentGame().GetPlayer(RightSeat).IsWeeklyBoss);
        WinTheGame();
    }

    void ChristmasWeek();
    void NewYearsWeek();
    void FirstWeekOfJanuary();
};

// A goal is met at the table, its experience brings level 4, and that opens the leagues.
void ThreeWeeks::ChristmasWeek() {
    BeforeEachStart = [] { Time().SetUtcNow({2026, 12, 23, 23, 50}); };
    TableSteps::SitDown(*this, EGameMode::Competitive);
    BeforeEachStart = nullptr;
    TableSteps::WaitForBidTurn(*this);
    LevelManager::Instance().AddXP(240);
    Goals().Debug_GenerateGoals({EGoalKind::GoalPlayAmountOfCards, {.Id = 25, .CurrentCount = 39, .RequiredCount = 40}},
                                {EGoalKind::GoalTrumpATrick, {.Id = 9, .RequiredCount = 5}},
                                {EGoalKind::GoalWinGameInRoundAndScore, {.Id = 27, .RequiredCount = 1}});

    Tap("UIGameScreen/Leagues");
    WaitForScreen(ScreenIDs::GenericMessage);
    EXPECT_THAT(Probe::Texts(Find("UIGenericMessage")), Contains("Reach level 4 to join the leagues."));
    PlayUntil(ScreenIDs::Bid);

    TableSteps::TakeSuggestedBid(*this);
    TableSteps::PlayAnyCard(*this);
    WaitUntil("the goal", [] { return Goals().GetUncollectedGoalsCount() == 1; });
    Tap("UIGameScreen/Goals");
    WaitForScreen(ScreenIDs::LevelUp);
    EXPECT_EQ(TextOf("UILevelUpScreen/Number"), "4");
    EXPECT_EQ(Experience(), 260);
    PlayUntil(ScreenIDs::Game);

    LookAtTheLeague();
    EXPECT_EQ(TextOf("LeagueName"), "Novice");
    Tap("UILeaguesScreen/Close");

    Time().SetUtcNow({2026, 12, 23, 23, 59, 58});
    Advance(1.5);
    EXPECT_THAT(Goals().CurrentGoals(), Contains(Property(&AGoal::Collected, true)));
    Advance(1);
    EXPECT_THAT(Goals().CurrentGoals(), AllOf(SizeIs(3), Each(Property(&AGoal::Collected, false))));

    TableSteps::CurrentGame().Debug_EndGame(false);
    PlayUntil(ScreenIDs::Menu);
}

// The year changes between the second win over the boss and the third, in the middle of a league week.
void ThreeWeeks::NewYearsWeek() {
    ComeBackOn({2026, 12, 31, 23, 30});
    Tap("UIGameScreen/Menu");
    Tap("WeeklyButton/Root");
    Tap("UIWeeklyIntroScreen/Start");
    WaitUntil("the old game to be cleared away", [&] { return !IsOpen(ScreenIDs::Bid); });
    BeatTheBoss();
    // The boss does not sit at every table.
    WeeklyBossManager::Instance().GuaranteeNextBoss();
    BeatTheBoss();

    Time().SetUtcNow({2027, 1, 1, 10});
    ReportWins(11);
    WeeklyBossManager::Instance().GuaranteeNextBoss();
    BeatTheBoss();

    // After a climb into the promotion zone, the way out of the game leads through the leagues.
    PlayUntil(ScreenIDs::Leagues);
    WaitUntil("the leaderboard", [&] { return IsShown("UILeaguesScreen/Board"); });
    EXPECT_EQ(TextOf("UILeaguesScreen/Rank"), "1");
    EXPECT_EQ(TextOf("Cell_0/Points"), "140");
    EXPECT_THAT(TextOf("UILeaguesScreen/TimeLeft"), StartsWith("Ends in 02:13:"));
    // So the back-end will be asked for week 53 of 2027, a year that has none.
    WaitUntil("the visit to be noted", [] { return Tamsel::LastLeagueLogin()->starts_with("2027-01-01"); });
    Tap("UILeaguesScreen/Continue");
    WaitForScreen(ScreenIDs::Menu);
}

// The promotion is paid, once, and the badge is still in the collection.
void ThreeWeeks::FirstWeekOfJanuary() {
    ComeBackOn({2027, 1, 4, 0, 10});
    const int before = Experience();
    LookAtTheLeague();
    WaitForScreen(ScreenIDs::PromotionLeague);
    EXPECT_THAT(Probe::Texts(Find("UIPromotionLeagueScreen")), IsSupersetOf({"Bronze", "+300 XP"}));
    WaitUntil("the prize", [&] { return Experience() > before; });
    EXPECT_FALSE(CanTap("UIPromotionLeagueScreen/Continue") || CanTap("UIPromotionLeagueScreen/Close"));
    Tap("UIPromotionLeagueScreen/Continue");
    Tap("UILeaguesScreen/Close");
    EXPECT_EQ(Experience(), before + 300);

    ComeBackOn({2027, 1, 5, 9});
    LookAtTheLeague();
    Advance(2);
    EXPECT_EQ(TextOf("LeagueName"), "Bronze");
    Tap("UILeaguesScreen/Close");
    EXPECT_EQ(Experience(), before + 300);

    Tap("UIGameScreen/Profile");
    Tap("UIProfileScreen/Badges");
    WaitForScreen(ScreenIDs::BadgesScreen);
    EXPECT_THAT(Probe::Texts(Find("UIBadgesScreen/Grid")), ElementsAre("1/1/2027"));
    EXPECT_EQ(Image(Find("UIBadgesScreen/Badge")).GetSprite(), "game/badges/Week53");
}

TEST_F(ThreeWeeks, OfGoalsLeaguesAndTheBossAroundNewYear) {
    ChristmasWeek();
    NewYearsWeek();
    FirstWeekOfJanuary();
}

} // namespace
} // namespace spades

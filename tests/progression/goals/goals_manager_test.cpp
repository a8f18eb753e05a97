/*
 * Drives the goals manager through days, restarts, rewards and damaged saves, with a clock that
 * the tests move themselves. The fixture starts a first session, and Reopen relaunches as a later
 * one, so whatever is still there afterwards came from the save. Time passes only through Advance,
 * Skip and SetUtcNow, and changes due at a new day show once Advance has run.
 */
#include "game/rules/game_state.h"
#include "progression/goals/goals_manager.h"
#include "progression/levels/level_manager.h"
#include "support/records_test.h"

#include <set>

namespace spades {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using Id = EGoalIdentifier;

class GoalsManagerTest : public RecordsTest {
protected:
    GoalsManagerTest() { Open(); }

    void Open(int session = 1) {
        AdjustManager::Initialize([](auto&&...) {}, false, "AdjustData");
        LevelManager::Initialize();
        Tamsel::SessionCount().Set(session);
        // The result is dropped: the call makes sure the manager exists before time advances.
        Goals();
        Advance(0.3);
    }
    void Reopen() {
        Relaunch();
        // Session 2 is a returning player; session 1 starts with the fixed goals 9, 25 and 30.
        Open(2);
    }

    static GoalsManager& Goals() { return GoalsManager::Instance(); }
    static int EarnedXP() { return LevelManager::Instance().GetTotalEarnedXP(); }

    static std::vector<int> OfEachGoal(int (AGoal::*value)() const) {
        std::vector<int> values;
        for (const AGoal& goal : Goals().CurrentGoals())
            values.push_back((goal.*value)());
        return values;
    }
    static std::vector<int> Ids() { return OfEachGoal(&AGoal::Id); }
    static std::vector<int> Counts() { return OfEachGoal(&AGoal::CurrentCount); }

    static AGoal Template(Id id, int progress = 0) {
        // Identifiers start at 1, the list at 0. The goal is a copy, so added progress leaves the
        // template as it was.
        AGoal goal = Goals().TemplateGoals().at(static_cast<int>(id) - 1);
        goal.AddProgress(progress);
        return goal;
    }

    static void CompleteAll() {
        for (int index = 0; index < 3; ++index)
            Goals().Debug_SetGoalCompleted(index);
    }
    static void CollectAll() {
        // Tries every goal and the bonus whether due or not; the tests count on undue attempts
        // paying nothing.
        for (const int id : Ids())
            Goals().CollectGoal(id);
        Goals().CollectBonus();
    }
};

TEST_F(GoalsManagerTest, TheFirstGoalsLastThroughARestartUntilMidnightUtc) {
    EXPECT_THAT(Ids(), ElementsAre(9, 25, 30));
    EXPECT_THAT(OfEachGoal(&AGoal::RequiredCount), ElementsAre(5, 40, 3));
    CompleteAll();
    Goals().SetOpenedGoalsToday();

    Reopen();
    // One second before midnight. Advancing 0.9 leaves a tenth of a second and the goals stay; the
    // next 0.3 crosses into the new day and replaces them.
    Time().SetUtcNow(Time().UtcNow().Date().AddDays(1).AddSeconds(-1));
    Advance(0.9);
    EXPECT_THAT(Counts(), ElementsAre(5, 40, 3));
    EXPECT_TRUE(Goals().OpenedGoalsToday());

    Advance(0.3);
    EXPECT_THAT(Ids(), Each(Not(testing::AnyOf(9, 25, 30))));
    EXPECT_THAT(Counts(), ElementsAre(0, 0, 0));
    EXPECT_FALSE(Goals().OpenedGoalsToday());
    // Completed goals that were never collected go with the old day and pay nothing.
    EXPECT_EQ(EarnedXP(), 0);
}

TEST_F(GoalsManagerTest, APlayerWhoOpensTheGameTheSameWayEachDayMeetsNewGoalsEachDay) {
    Reopen();
    std::set<std::set<int>> days;
    for (int day = 0; day < 6; ++day) {
        Time().Skip(TimeSpan::FromDays(1));
        Reopen();
        const std::vector<int> ids = Ids();
        // A set ignores order, so the same three goals in another order would count as a repeated
        // day.
        days.emplace(ids.begin(), ids.end());
    }
    EXPECT_EQ(days.size(), 6u);
}

TEST_F(GoalsManagerTest, GoalsAndBonusArePaidOnceAndOnlyWhenDue) {
    CollectAll();
    EXPECT_EQ(EarnedXP(), 0);

    CompleteAll();
    EXPECT_EQ(Goals().GetUncollectedGoalsCount(), 3);
    CollectAll();
    CollectAll();
    Reopen();
    CollectAll();
    // Three goals at 20 and the bonus of 50 make 110, however often collecting is tried, even
    // after a restart.
    EXPECT_EQ(EarnedXP(), 3 * 20 + 50);
    EXPECT_EQ(Goals().TotalCompletedMissions(), 3);
    EXPECT_THAT(Telemetry::Events(), Contains("user_has_completed_goal id=TrumpATrick").Times(1));

    // A clock set back brings other goals, which have to be played for like any.
    Time().SetUtcNow(Time().UtcNow().AddDays(-1));
    Advance(0.3);
    CollectAll();
    EXPECT_EQ(EarnedXP(), 3 * 20 + 50);
}

TEST_F(GoalsManagerTest, MilestonesAreReportedOnce) {
    for (int day = 0; day < 4; ++day) {
        CompleteAll();
        Goals().OnUpdateGoals(GameState(), EGoalUpdateTrigger::OnGameEnd);
        // The second call must not report the day's completion again.
        Goals().OnUpdateGoals(GameState(), EGoalUpdateTrigger::OnGameEnd);
        CollectAll();
        Time().Skip(TimeSpan::FromDays(1));
        Advance(0.3);
    }
    EXPECT_THAT(Telemetry::Milestones(), Contains("completed_daily_missions").Times(4));
    // Three goals a day give 9 after the third day and 12 after the fourth, so the mark of 10 is
    // passed once.
    EXPECT_THAT(Telemetry::Milestones(), Contains("completed_10_missions").Times(1));
}

TEST_F(GoalsManagerTest, ARoundOrAGameTakesBackOnlyTheProgressItBounds) {
    // One goal bounded by a round, one by a game and one unbounded, each with progress of 1. The
    // round's end clears the first, the game's end the second, and the third keeps its count.
    Goals().Debug_GenerateGoals(Template(Id::WinTricksInSingleRound, 1),
                                Template(Id::BreakSpadesAmountOfTimesOneGame, 1), Template(Id::WinTricks, 1));
    Goals().OnRecheckGoalsBoundedBySingleRoundEnd();
    // Reopening shows that the cleared count was saved, not just changed in memory.
    Reopen();
    EXPECT_THAT(Counts(), ElementsAre(0, 1, 1));
    Goals().OnUpdateGoals(GameState(), EGoalUpdateTrigger::OnGameEnd);
    Reopen();
    EXPECT_THAT(Counts(), ElementsAre(0, 0, 1));

    // Once completed, the bounded goals are no longer reset and stay ready to collect.
    CompleteAll();
    Goals().OnRecheckGoalsBoundedBySingleRoundEnd();
    Goals().OnUpdateGoals(GameState(), EGoalUpdateTrigger::OnGameEnd);
    EXPECT_EQ(Goals().GetUncollectedGoalsCount(), 3);
}

TEST_F(GoalsManagerTest, ScoreGoalsFollowTheWinningScore) {
    Goals().Debug_GenerateGoals(Template(Id::WinGameInMoreRoundAndMoreScore),
                                Template(Id::WinGameWithEnemyScoreMoreThan), Template(Id::WinGames));
    for (const bool high : {true, false}) {
        Tamsel::ToggleWinScoreHigh(high);
        Goals().UpdateScoreMissions();
        Reopen();
        // Both thresholds double when the high winning score is on.
        EXPECT_EQ(Goals().CurrentGoals()[0].Serialize().Score, high ? 550 : 275);
        EXPECT_EQ(Goals().CurrentGoals()[1].Serialize().Score, high ? 450 : 225);
    }
}

TEST_F(GoalsManagerTest, DescriptionsNameTheGoalsValues) {
    // A brace or bracket left in the text would be a placeholder that no value had filled.
    for (const AGoal& goal : Goals().TemplateGoals())
        EXPECT_EQ(goal.GetDescriptionText().find_first_of("{["), std::string::npos) << goal.GetDescriptionText();

    const GoalData values{.RequiredCount = 7, .MaxBid = 4, .Rank = ECardRank::Queen, .Suit = ECardSuit::Clubs};
    EXPECT_EQ(AGoal(EGoalKind::GoalPlayCardOfSuitAmountOfTimes, values).GetDescriptionText(),
              "Play the Queen of Clubs 7 times");
    EXPECT_EQ(AGoal(EGoalKind::GoalBidAmountOrMoreAndWinAmountOfTimes, values).GetDescriptionText(),
              "Bid 4 or more and win the round (×7)");
    EXPECT_EQ(AGoal(EGoalKind::GoalWinGamesWithAmountBid, values).GetDescriptionText(),
              "Win a game without ever bidding above 4 (×7)");
}

TEST_F(GoalsManagerTest, ADamagedFileCostsNoMoreThanItMust) {
    const std::string path = SaveFile::PathOf(GoalsData::FileName);
    Goals().Debug_SetGoalCompleted(1);
    Goals().CollectGoal(25);
    // Each damaged file below is made from this copy, so one kind of damage does not build on
    // another. By now goal 25 has been completed and collected.
    const std::string sound = SaveFile::Read(path);

    // An unknown kind costs just that goal: 9 disappears, while 25 and 30 remain.
    SaveFile::Write(path, ReplaceAll(sound, "GoalTrumpATrick", "GoalFromAnotherVersion"));
    Reopen();
    EXPECT_THAT(Ids(), ElementsAre(25, 30));

    // Under an older version number the goals start afresh, but the total of completed missions is
    // kept.
    SaveFile::Write(path, ReplaceAll(sound, R"("_CurrentVersion":2)", R"("_CurrentVersion":1)"));
    Reopen();
    EXPECT_THAT(Counts(), ElementsAre(0, 0, 0));
    EXPECT_EQ(Goals().TotalCompletedMissions(), 1);

    // Half a file cannot be parsed, so the goals start afresh and the failure is reported.
    SaveFile::Write(path, sound.substr(0, sound.size() / 2));
    Reopen();
    EXPECT_THAT(Counts(), ElementsAre(0, 0, 0));
    EXPECT_THAT(Telemetry::Exceptions(),
                ElementsAre(testing::StartsWith("[GoalsManager] Failed to load goals data: ")));
}

} // namespace
} // namespace spades

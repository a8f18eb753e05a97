/*
 * Checks the weekly store and the boss manager on real saved records but without screens. Games
 * are reduced to a call that prepares the match and an event for its result, so a string of wins
 * and losses can be compared with a string of boss appearances. The other tests move the clock, or
 * relaunch, across week and year boundaries to see which week's badge, progress and challenge
 * remain. The fixture also observes the store and counts the claims and week changes it announces.
 */
#include "engine/bundle.h"
#include "game/model/game_events.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/model/weekly_events.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "progression/weekly/weekly_store.h"
#include "support/records_test.h"

namespace spades {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The world starts on Wednesday the 4th of March 2026, and the device's weeks start on Sunday.
constexpr int kThisWeek = 202610;
// A week's ID is the year times 100 plus the week's number, so neighbouring weeks within a year
// differ by one.
constexpr int kNextWeek = 202611;

class WeeklyStoreTest : public RecordsTest, public IObserver {
protected:
    WeeklyStoreTest() {
        Open();
        LevelManager::Instance().Debug_SetLevel(4);
        // Without a started challenge no boss would come, so most tests begin with one already
        // accepted.
        Boss().StartChallenge();
    }

    // Builds what a launch needs, and is called again after every relaunch. The configuration is
    // set before the store is created, because the store settles earlier weeks as it starts and
    // measures them against wins_required.
    void Open(int winsRequired = 3) {
        LevelManager::Initialize();
        // The smallest and largest distance are both 2, so a game is either too soon or overdue
        // and the 1 percent chance is never reached. That makes every pattern of bosses below
        // predictable.
        Tamsel::WeeklyBoss().Set({.enabled = true,
                                  .min_player_level = 4,
                                  .wins_required = winsRequired,
                                  .spawn_chance_percent = 1,
                                  .daily_spawn_limit = 3,
                                  .min_games_between_boss = 2,
                                  .max_games_without_boss = 2,
                                  .force_second_if_not_win_yet = true});
        Node::Create("WeeklyStore").Add<WeeklyStore>().RegisterObserver(this);
    }
    void ReopenAfter(double days, int winsRequired = 3) {
        // The clock moves before the relaunch, so the new store starts on the later date. The
        // level and the challenge are not set again and have to come from the records.
        Time().Skip(TimeSpan::FromDays(days));
        Relaunch();
        Open(winsRequired);
    }

    void Refresh(IFluxEvent event) override {
        _Claims += event.Is<OnBadgeClaimedEvent>();
        _WeeksOver += event.Is<OnWeeklyTimerOverEvent>();
    }

    static WeeklyBossManager& Boss() { return WeeklyBossManager::Instance(); }
    static const WeeklyData& Data() { return Tamsel::WeeklyData().Value(); }
    static std::vector<BadgeInfo> Badges() { return WeeklyStore::Instance()->GetUnlockedBadgesInfos(); }

    // Plays games won (W) and lost (L), and tells which had the boss (B).
    static std::string Play(std::string_view results) {
        std::string seats;
        for (const char result : results) {
            // The match is prepared before its result is sent, since that step decides whether the
            // result counts towards the badge.
            seats += Boss().PrepareMatch().IsBossInGame ? 'B' : '-';
            result == 'W' ? Dispatcher::Dispatch(GameWon{}) : Dispatcher::Dispatch(GameLost{});
        }
        return seats;
    }

    void RunIntoNextWeek() {
        // The skip lands exactly on the boundary, and the seconds that follow give the running
        // store time to notice it.
        Time().Skip(WeeklyStore::NextWeekDate() - Time().UtcNow());
        Advance(3);
    }

    int _Claims = 0;
    int _WeeksOver = 0;
};

TEST_F(WeeklyStoreTest, TheBossReturnsUntilBeatenThenKeepsItsDistanceAndItsDailyCap) {
    // The second boss comes at once because the first was not beaten. After that win two games
    // pass without one, the fifth game brings the third boss, and the daily limit of 3 keeps the
    // rest away.
    EXPECT_EQ(Play("LWWWLWWWW"), "BB--B----");
    EXPECT_EQ(Data().CurrentProgress, 1);
    EXPECT_THAT(Telemetry::Events(), Contains("badge_game_failed count=1"));

    Boss().GuaranteeNextBoss();
    // The guarantee overrides the cap for one game and then is gone.
    EXPECT_EQ(Play("LLLL"), "B---");
    Time().Skip(TimeSpan::FromDays(1));
    EXPECT_EQ(Play("L"), "B");
}

TEST_F(WeeklyStoreTest, BeforeTheFirstWinTheCapLiftsWithTheDate) {
    EXPECT_EQ(Play("LLLL"), "BBB-");
    // From noon this reaches one o'clock the next morning. Less than a day has passed, but the
    // date has changed, which is enough while no boss has been beaten.
    Time().Skip(TimeSpan::FromHours(13));
    EXPECT_EQ(Play("LLLL"), "BBB-");
}

TEST_F(WeeklyStoreTest, TheBossStaysAwayBelowTheLevelAndInAWeekNotStarted) {
    LevelManager::Instance().Debug_SetLevel(3);
    EXPECT_EQ(Play("W"), "-");
    LevelManager::Instance().Debug_SetLevel(4);
    // Thursday is still in the same week, so the challenge goes on. The seven days skipped later
    // lead into a week whose challenge nobody has accepted.
    ReopenAfter(1);
    EXPECT_EQ(Play("W"), "B");
    ReopenAfter(7);
    EXPECT_EQ(Play("W"), "-");
    EXPECT_EQ(Tamsel::WeeklyBossState()->MatchesSinceChallengeStart, 0);
    EXPECT_EQ(Data().CurrentProgress, 0);
}

TEST_F(WeeklyStoreTest, EnoughBossWinsEarnOneBadgeWhichSurvivesAKill) {
    // Bosses sit in games 1, 4 and 7, which gives the three wins required. The guaranteed fourth
    // win below must neither raise the progress beyond 3 nor earn a second badge.
    EXPECT_EQ(Play("WWWWWWW"), "B--B--B");
    // Playing takes no simulated time here, so this is the exact moment stored with the badge.
    const DateTime wonAt = Time().UtcNow();
    Boss().GuaranteeNextBoss();
    EXPECT_EQ(Play("W"), "B");
    // Nothing but this step separates the last win from the kill, so the badge has to be on record
    // by the end of it.
    Step();
    KillAndRelaunch();
    Open();

    EXPECT_EQ(Data().CurrentProgress, 3);
    EXPECT_EQ(Data().PendingUnlockedBadge, kThisWeek);
    EXPECT_THAT(Badges(), ElementsAre(testing::FieldsAre(kThisWeek, wonAt.Ticks(), "game/badges/Week10")));
    EXPECT_THAT(Telemetry::Events(), Contains("unlocked_badge week=10").Times(1));
}

TEST_F(WeeklyStoreTest, TheWeekTurnsWhileTheGameIsOpen) {
    EXPECT_EQ(WeeklyStore::Instance()->TimeLeftStr(), "3d 12h ");
    Play("W");
    RunIntoNextWeek();
    EXPECT_EQ(_WeeksOver, 1);
    EXPECT_EQ(Data().CurrentBadgeID, kNextWeek);
    EXPECT_EQ(Data().CurrentProgress, 0);
}

TEST_F(WeeklyStoreTest, AWeekThatSpansNewYearKeepsItsBadgeAndItsBossInEveryCulture) {
    // Weeks from Sunday and from Monday; 2026 ends on a Thursday, 2025 on a Wednesday.
    const std::tuple<const char*, DateTime, int> cases[] = {{"en", DateTime(2026, 12, 31, 12), 202653},
                                                            {"de", DateTime(2026, 12, 31, 12), 202653},
                                                            {"en", DateTime(2025, 12, 30, 12), 202553},
                                                            {"de", DateTime(2025, 12, 30, 12), 202553}};
    for (const auto& [language, lastDays, week] : cases) {
        SCOPED_TRACE(Format("{0} {1}", language, lastDays.ToString()));
        Tamsel::WeeklyData().Set({});
        Tamsel::Badges().Set({});
        // The emptied records are saved, or the relaunch would bring back those of the previous
        // case.
        Tamsel::Save();
        _Options.Language = language;
        Time().SetUtcNow(lastDays);
        ReopenAfter(0);
        Boss().StartChallenge();
        // The guarantee before each win keeps the case independent of the distance and the daily
        // cap, whose state is not reset between cases.
        Boss().GuaranteeNextBoss();
        EXPECT_EQ(Play("W"), "B");
        Boss().GuaranteeNextBoss();
        EXPECT_EQ(Play("W"), "B");
        EXPECT_EQ(Data().CurrentBadgeID, week);

        // Two days on it is January but the same week. Numbered afresh in English, 2 January 2027
        // would fall in 202701, so the progress survives only if the week begun as 202653 keeps
        // its ID.
        ReopenAfter(2);
        EXPECT_EQ(Data().CurrentBadgeID, week);
        EXPECT_EQ(Data().CurrentProgress, 2);
        EXPECT_TRUE(Tamsel::WeeklyBossState()->IsActive);
        EXPECT_EQ(Tamsel::WeeklyBossState()->BossWinsThisWeek, 2);
        Boss().GuaranteeNextBoss();
        EXPECT_EQ(Play("W"), "B");
        EXPECT_THAT(Badges(), Contains(testing::Field(&BadgeInfo::ID, week)));
    }
}

TEST_F(WeeklyStoreTest, TheCountdownGoesOnIntoTheNextWeek) {
    RunIntoNextWeek();
    // Three seconds of the new week have passed, so the full seven days no longer show.
    EXPECT_EQ(WeeklyStore::Instance()->TimeLeftStr(), "6d 23h ");
    RunIntoNextWeek();
    EXPECT_EQ(_WeeksOver, 2);
    EXPECT_EQ(WeeklyStore::Instance()->TimeLeftStr(), "6d 23h ");
}

TEST_F(WeeklyStoreTest, TheCountdownTurnsWithItsLastUnit) {
    // Five minutes after the turn of an hour, the countdown last refreshed at the start, 600 s before.
    Time().Skip(TimeSpan::FromMinutes(54));
    Advance(1);
    EXPECT_EQ(WeeklyStore::Instance()->TimeLeftStr(), "3d 11h ");
    // At 12:54:01 there are 3d 11h 5m 59s left, so the hours turn 359 s later, just inside these
    // 360. A refresh due a full 600 s after the last one would come too late.
    Advance(6 * 60);
    EXPECT_EQ(WeeklyStore::Instance()->TimeLeftStr(), "3d 10h ");
}

TEST_F(WeeklyStoreTest, APendingBadgeHoldsTheWeekUntilItIsClaimed) {
    Play("WWWWWWW");
    RunIntoNextWeek();
    // The change of week would wipe the progress behind the pending badge, so it waits for the
    // claim.
    EXPECT_EQ(_WeeksOver, 0);
    EXPECT_EQ(Data().CurrentBadgeID, kThisWeek);

    Dispatcher::Dispatch(OnBadgeClaimedEvent{});
    // The second claim finds nothing pending and is not announced, which keeps the count at 1.
    Dispatcher::Dispatch(OnBadgeClaimedEvent{});
    EXPECT_EQ(_Claims, 1);
    EXPECT_EQ(Data().CurrentBadgeID, kNextWeek);
    EXPECT_EQ(Data().CurrentProgress, 0);
}

TEST_F(WeeklyStoreTest, ABadgeLeftPendingInAnEarlierWeekIsSettledAtTheNextStart) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "not won");
        // Read anew because the second pass starts two weeks after the first.
        const int week = Data().CurrentBadgeID;
        // The application closed while the badge was flying into the collection.
        Tamsel::WeeklyData().Set(
            {.CurrentBadgeID = week, .PendingUnlockedBadge = week, .CurrentProgress = won ? 3 : 2});
        // With the collection emptied, a badge found after the restart can have come only from the
        // start-up.
        Tamsel::Badges().Set({});
        Tamsel::Save();

        ReopenAfter(7);
        // Start-up goes by the progress, not by the pending mark: 3 wins of 3 give the badge,
        // while 2 clear the mark and give nothing.
        EXPECT_EQ(Badges().size(), won ? 1u : 0u);
        EXPECT_EQ(Data().PendingUnlockedBadge, 0);
        EXPECT_EQ(Data().CurrentBadgeID, week + 1);
        EXPECT_EQ(Data().CurrentProgress, 0);

        // Nothing is left to hold the following week back, and a boss win there is that week's to keep.
        RunIntoNextWeek();
        EXPECT_EQ(Data().CurrentBadgeID, week + 2);
        Boss().StartChallenge();
        Boss().GuaranteeNextBoss();
        EXPECT_EQ(Play("W"), "B");
        ReopenAfter(0);
        EXPECT_EQ(Data().CurrentBadgeID, week + 2);
        EXPECT_EQ(Data().CurrentProgress, 1);
    }
}

TEST_F(WeeklyStoreTest, StartUpRestoresAnEarnedBadgeButGivesNoneForNothing) {
    // With no wins required, a progress of 0 would meet the target, yet a week without a win must
    // not yield a badge.
    ReopenAfter(0, 0);
    EXPECT_THAT(Badges(), IsEmpty());

    Tamsel::WeeklyData().Edit().CurrentProgress = 3;
    Tamsel::Save();
    ReopenAfter(7);
    // The moment of the win was not recorded, so the restored badge carries a time of 0.
    EXPECT_THAT(Badges(), ElementsAre(testing::FieldsAre(kThisWeek, 0, testing::_)));

    // With the clock set back, that week has nothing more to give.
    Time().SetUtcNow(Time().UtcNow().AddDays(-7));
    ReopenAfter(0, 1);
    Boss().StartChallenge();
    EXPECT_EQ(Play("W"), "B");
    // One win now meets the target again, but a badge with this week's ID is already in the
    // collection, so none is added or left pending.
    EXPECT_EQ(Badges().size(), 1u);
    EXPECT_EQ(Data().PendingUnlockedBadge, 0);
}

TEST_F(WeeklyStoreTest, EveryWeekOfAYearHasAPicture) {
    for (int week = 0; week <= 54; ++week)
        Tamsel::AddUnlockedBadge({202800 + week});
    for (const BadgeInfo& badge : Badges()) {
        EXPECT_TRUE(HasSprite(badge.Sprite)) << badge.Sprite;
        // Week 0 stands for a number without a picture of its own and gets the default. Weeks 1 to
        // 54 must each have another.
        EXPECT_EQ(badge.Sprite == WeeklyStore::Instance()->GetDefaultSprite(), badge.ID == 202800);
    }
}

} // namespace
} // namespace spades

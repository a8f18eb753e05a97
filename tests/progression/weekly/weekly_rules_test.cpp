/*
 * Checks the three parts beneath the weekly boss challenge without starting the game: the rules
 * that seat a boss, the calendar and countdown texts, and the clock that follows the server. The
 * rules and the calendar are called directly with fixed input and seeded random numbers. The
 * server clock needs a simulated world, in which a coroutine plays the server and time passes only
 * as the test advances it. That lets the tests state at which second a request goes out.
 */
#include "progression/weekly/boss_spawn_rules.h"
#include "progression/weekly/server_clock.h"
#include "progression/weekly/week_calendar.h"
#include "support/world_test.h"

namespace spades {
namespace {

using testing::ElementsAre;

// The chance is over 100 percent, so the case settled by a roll expects a boss whatever number the
// seed yields.
constexpr RC_WeeklyBoss kConfig{.spawn_chance_percent = 250,
                                .daily_spawn_limit = 3,
                                .min_games_between_boss = 2,
                                .max_games_without_boss = 10,
                                .force_second_if_not_win_yet = true};

TEST(BossSpawnRules, TheFirstRuleThatAppliesDecides) {
    struct Case {
        const char* Why;
        WeeklyBossState State;
        bool Spawns;
        // True where the decision comes down to a roll, which leaves a chance above zero in
        // LastRollChance.
        bool Draws = false;
    };
    // Rows run in order of precedence, and each sets just enough state to switch off the rules
    // above the one it names. BossWinsThisWeek = 1, for instance, rules out "no win yet". In the
    // last row 2 games meet the minimum of 2 but not the maximum of 10, so chance decides.
    const Case cases[] = {
        {"a guarantee beats the cap", {.DailyBossSpawns = 3, .NextBossGuaranteed = true}, true},
        {"the cap beats the first boss", {.DailyBossSpawns = 3}, false},
        {"the first boss", {.BossWinsThisWeek = 1}, true},
        {"no win yet", {.IntroFirstSpawnDone = true}, true},
        {"too soon", {.BossWinsThisWeek = 1, .GamesSinceLastBoss = 1, .IntroFirstSpawnDone = true}, false},
        {"overdue", {.BossWinsThisWeek = 1, .GamesSinceLastBoss = 10, .IntroFirstSpawnDone = true}, true},
        {"by chance", {.BossWinsThisWeek = 1, .GamesSinceLastBoss = 2, .IntroFirstSpawnDone = true}, true, true},
    };
    SeededRandom random(1);
    // The row is copied because ShouldSpawn writes to the state it is given.
    for (Case row : cases) {
        EXPECT_EQ(BossSpawnRules(kConfig).ShouldSpawn(row.State, random), row.Spawns) << row.Why;
        EXPECT_EQ(row.State.LastRollChance > 0, row.Draws) << row.Why;
        // A guarantee is spent by the call that honours it, so even the first row must end with
        // the flag cleared.
        EXPECT_FALSE(row.State.NextBossGuaranteed);
    }
}

TEST(BossSpawnRules, AnEmptyConfigurationMeansNoCapAndOneChanceInAHundred) {
    const BossSpawnRules rules({.max_games_without_boss = 10});
    WeeklyBossState state{.DailyBossSpawns = 50, .IntroFirstSpawnDone = true};
    SeededRandom random(GetWeeklySeed("Player", 9));
    int spawns = 0;
    for (int game = 0; game < 10'000; ++game)
        spawns += rules.ShouldSpawn(state, random);
    // One in a hundred over 10,000 calls gives 100, and 30 is about three standard deviations. The
    // calls leave the count of games since the last boss alone. If they raised it, the limit of 10
    // would force far more bosses.
    EXPECT_NEAR(spawns, 100, 30);
}

TEST(WeekCalendar, BadgeWeeksFollowTheCulture) {
    const WeekRule american;
    const DateTime saturday(2024, 3, 2, 23);
    EXPECT_EQ(GetDateID(saturday, american), 202409);
    EXPECT_EQ(NextWeekDate(saturday, american), DateTime(2024, 3, 3));
    // The very start of a week already belongs to it, so the next one is a full seven days off.
    EXPECT_EQ(NextWeekDate(DateTime(2024, 3, 3), american), DateTime(2024, 3, 10));
    EXPECT_EQ(NextWeekDate(saturday, MondayFirstFourDayWeek), DateTime(2024, 3, 4));
}

TEST(WeekCalendar, TheCountdownShowsItsTwoLargestUnitsUntilTheLastOfThemTurns) {
    // The text stands as long as it may, and never past the moment its last unit turns.
    const std::tuple<double, const char*, double> cases[] = {{53 * 3600 + 1800, "2d 5h ", 600},
                                                             {53 * 3600 + 59, "2d 5h ", 59},
                                                             {48 * 3600, "2d 0h ", 0},
                                                             {70 * 60 + 30, "1h 10m ", 30},
                                                             {61.25, "1m 1s ", 0.25},
                                                             {59, "59s", 0},
                                                             {-12, "0s", 1}};
    // The delay is capped: 53 h 30 min could keep its text for 1800 s, yet asks for a refresh
    // after 600.
    for (const auto& [seconds, text, refresh] : cases) {
        const CountdownText countdown = FormatCountdown(TimeSpan::FromSeconds(seconds));
        EXPECT_EQ(countdown.Text, text);
        // An early refresh would draw the old text again, so the delay may exceed the expected
        // figure by under a hundredth of a second but not fall short.
        EXPECT_GE(countdown.RefreshSeconds, refresh) << text;
        EXPECT_LT(countdown.RefreshSeconds, refresh + 0.01) << text;
    }
}

TEST(WeekCalendar, AClockCountdownShowsTheDaysAsTheOtherCountdownsDo) {
    const std::pair<double, const char*> cases[] = {
        {5 * 3600 + 7 * 60 + 9, "05:07:09"}, {24 * 3600 - 1, "23:59:59"}, {27 * 3600 + 5, "1d 3h "}, {-3, "00:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatClockCountdown(TimeSpan::FromSeconds(seconds)), text);
}

class ServerClockTest : public WorldTest {
protected:
    Task<DateTime> Ask() {
        // The whole second of each request is noted before the wait, so attempts that fail later
        // are listed too.
        _Asked.push_back(static_cast<int>(Time().RealNow()));
        co_await Wait(_Latency);
        if (_Broken)
            throw Error("no route");
        co_return kServerDate;
    }

    // Wants the time once a second.
    void Poll(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            _Clock.RefreshServerTimeIfNeeded();
            Advance(1);
        }
    }

    const DateTime kServerDate{2030, 5, 6};
    double _Latency = 0.2;
    bool _Broken = false;
    std::vector<int> _Asked;
    // The configured limit of 0.1 s is below the usual latency of 0.2 s, yet such answers are
    // expected to count, while one taking 5 s times out. The limit in force therefore lies between
    // the two.
    ServerClock _Clock{[this] { return Ask(); },
                       {.ServerRequestTimeoutSeconds = 0.1,
                        .MinFetchIntervalSeconds = 45,
                        .MaxServerCacheAgeSeconds = 100,
                        .MaxFetchBackoffSeconds = 100}};
};

TEST_F(ServerClockTest, AnAnswerOutlastsChangesOfTheDeviceClockAndIsRenewedWhenOld) {
    Poll(60);
    Time().SetUtcNow(DateTime(2001, 1, 1));
    EXPECT_NEAR((_Clock.GetCurrentUtc() - kServerDate).TotalSeconds(), 60, 2);
    EXPECT_EQ(_Asked.size(), 1u);
    // The first answer came at about 0 s and may be used for 100 s, so the second request falls
    // within this minute.
    Poll(60);
    EXPECT_EQ(_Asked.size(), 2u);
}

TEST_F(ServerClockTest, FailuresAreRetriedEverMoreRarelyOnDeviceTime) {
    _Latency = 5;
    Poll(50);
    _Latency = 0;
    _Broken = true;
    Poll(200);
    EXPECT_EQ(_Clock.GetCurrentUtc(), Time().UtcNow());
    const auto about = [](int second) { return testing::AllOf(testing::Ge(second), testing::Le(second + 5)); };
    // The first backoff of 30 s is overruled by the minimum interval of 45 s. After that 45 + 60 =
    // 105, and the doubled 120 s is cut to 100, giving 205.
    EXPECT_THAT(_Asked, ElementsAre(0, about(45), about(105), about(205)));
    EXPECT_THAT(_Complaints, ElementsAre("[WeeklyBossService] Server time fetch failed (timeout). Backoff 30s.",
                                         testing::EndsWith("(timeout). Backoff 60s."),
                                         testing::EndsWith("(no route). Backoff 100s."),
                                         testing::EndsWith("(no route). Backoff 100s.")));
}

} // namespace
} // namespace spades

/*
 * Runs the game's requests against the backend built into the program and checks its access rules,
 * simulated faults and weekly league. Requests go out through the normal client, while
 * WatchedBackend keeps those it was asked, so a test can alter one and put it to the server
 * directly. Moving the world's clock is what expires tokens, lets rivals score and ends league
 * weeks.
 */
#include "platform/backend/internet_checker.h"
#include "platform/files.h"
#include "support/watched_backend.h"
#include "support/world_test.h"

namespace spades {
namespace {

using namespace testing;

class EmbeddedServer : public WorldTest {
protected:
    // Without a year and week the server picks the board for the current time. value() throws when
    // no answer came, so a failed request ends the test.
    static LeagueLeaderboardJSON Board(std::optional<int> year = {}, std::optional<int> week = {}) {
        return Complete(Requests::SvGetLeagueLeaderboard(year, week)).Answer<LeagueResponseJSON>().value().leaderboard;
    }
    static std::string League() {
        return Complete(Requests::SvGetLeague()).Answer<LeagueInfoResponseJSON>().value().league;
    }

    WatchedBackend* _Server = &WatchedBackend::Start();
};

TEST_F(EmbeddedServer, RefusesWhatIsForgedOrExpired) {
    ReportWins(1);
    // A copy of the accepted report; each check below changes one thing in a fresh copy, so the
    // status has a single cause.
    const HttpRequest good = _Server->Asked.back();
    const auto statusWith = [&](const std::function<void(HttpRequest&)>& change) {
        HttpRequest request = good;
        change(request);
        return _Server->Answer(request).Status;
    };
    EXPECT_EQ(statusWith([](HttpRequest&) {}), 200);
    // The unchanged repeat is answered with 200 but adds nothing: one win stays at 10 points.
    EXPECT_EQ(Board().FindMe()->points, 10) << "The same game was counted twice";
    EXPECT_EQ(statusWith([](HttpRequest& r) { r.Headers["X-AUTH-TOKEN"] = EmbeddedAuth::Key().DeviceToken(); }), 401);
    EXPECT_EQ(statusWith([](HttpRequest& r) { r.Headers["X-USER-AUTH-TOKEN"][3] = '9'; }), 401);
    EXPECT_EQ(
        statusWith([](HttpRequest& r) { r.Body = ReplaceAll(r.Body, "\"team1_points\":0", "\"team1_points\":9"); }),
        400);
    EXPECT_EQ(statusWith([](HttpRequest& r) { r.Body = "[["; }), 400);
    EXPECT_EQ(statusWith([](HttpRequest& r) { r.Method = HttpMethod::GET; }), 405);
    EXPECT_EQ(statusWith([](HttpRequest& r) { r.Url = ""; }), 404);
    // The token that accompanies requests does not serve to renew the sign-in.
    EXPECT_FALSE(Complete(Requests::RefreshAuthentication(good.Headers.at("X-USER-AUTH-TOKEN"))).Succeeded());

    Time().Skip(TimeSpan::FromHours(3));
    EXPECT_EQ(statusWith([](HttpRequest&) {}), 401);
    Time().Skip(TimeSpan::FromDays(1));
    // Makes the client send a request with a current X-AUTH-TOKEN. Put into the old report it
    // still gives 401, so the old user token is refused on its own.
    League();
    EXPECT_EQ(
        statusWith([&](HttpRequest& r) { r.Headers["X-AUTH-TOKEN"] = _Server->Asked.back().Headers["X-AUTH-TOKEN"]; }),
        401);
}

TEST_F(EmbeddedServer, CanBeToldToBeOfflineSlowOrFailing) {
    const struct {
        // The client's time limit lies between the two delays: an answer after 4 seconds is taken,
        // one after 6 is not. Only Offline affects the internet check; a slow or failing server
        // still counts as reachable.
        BackendSettings Settings;
        bool Answers;
    } cases[] = {{{.Offline = true}, false},
                 {{.DelayMs = 4000}, true},
                 {{.DelayMs = 6000}, false},
                 {{.FailWithStatus = 503}, false}};
    for (const auto& [settings, answers] : cases) {
        World::Get<Device>().EditSettings().Backend = settings;
        EXPECT_EQ(Complete(Requests::GetCountryService()).Succeeded(), answers) << ToJson(settings);
        EXPECT_EQ(InternetChecker::IsVerified(), !settings.Offline);
    }
}

TEST_F(EmbeddedServer, RivalsGatherPointsThroughTheWeekAndItsEndMovesThePlayer) {
    const auto totalPoints = [] {
        int total = 0;
        for (const LeaguePlayerJSON& row : Board().rankings)
            total += row.points;
        return total;
    };
    // Monday of ISO week 10; the next time set is the Sunday evening that closes it. Bronze has
    // nobody to demote, as it has no league below.
    Time().SetUtcNow({2026, 3, 2, 1});
    const int onMonday = totalPoints();
    Time().SetUtcNow({2026, 3, 8, 23});
    EXPECT_GT(totalPoints(), 2 * onMonday);
    EXPECT_THAT(Board().rankings, AllOf(SizeIs(30), Contains(Field(&LeaguePlayerJSON::promotePosition, true)).Times(5),
                                        Each(Field(&LeaguePlayerJSON::demotePosition, false))));
    // Thirteen wins at 10 points each make the 130 checked further down and put the player first.
    ReportWins(13);

    Time().SetUtcNow({2026, 3, 9});
    EXPECT_EQ(League(), "silver");
    EXPECT_EQ(Board(2026, 10).league, "bronze");
    EXPECT_EQ(Board(2026, 10).FindMe()->rank, 1);
    EXPECT_THAT(Board(2026, 9).rankings, IsEmpty());

    // A settled week stays as it ended, and weeks away change nothing.
    Time().SetUtcNow({2026, 3, 4});
    // The clock is back inside the settled week 10, so this win must not raise its 130 points.
    ReportWins(1);
    Time().SetUtcNow({2026, 5, 1});
    EXPECT_EQ(League(), "silver");
    EXPECT_EQ(Board(2026, 10).FindMe()->points, 130);

    // The player has looked at the board this week without winning, so its end does demote, unlike
    // the weeks of absence before.
    EXPECT_TRUE(Board().FindMe()->demotePosition);
    Time().Skip(TimeSpan::FromDays(7));
    EXPECT_EQ(League(), "bronze");
}

TEST_F(EmbeddedServer, UnderstandsTheGamesWeekNumbersAroundNewYear) {
    const struct {
        DateTime Played;
        // The year and week as the game sends them, which may differ from ISO. The pair 2022 and
        // 52 means the last week of 2021 when asked in December 2021, and that of 2022 a year
        // later. Likewise 2024 and 53 stands for ISO week 1 of 2025.
        int Year, Week;
    } cases[] = {{{2021, 12, 28}, 2022, 52}, {{2022, 12, 27}, 2022, 52}, {{2024, 12, 30}, 2024, 53},
                 {{2024, 12, 31}, 2025, 1},  {{2026, 12, 29}, 2026, 53}, {{2027, 1, 1}, 2027, 53}};
    for (const auto& [played, year, week] : cases) {
        Time().SetUtcNow(played);
        ReportWins(1);
        const LeagueLeaderboardJSON board = Board(year, week);
        EXPECT_EQ(std::pair(board.year, board.week), std::pair(played.IsoWeekYear(), played.IsoWeek()))
            << played.ToString();
    }
}

TEST_F(EmbeddedServer, ADamagedStateFileLocksNobodyOutForLong) {
    ReportWins(1);
    // The text breaks off before its braces close. The league must then be bronze again, not the
    // "top" named in it.
    Files::Replace(Files::InDataFolder(EmbeddedBackend::kFileName), R"({"Leagues":{"_League":"top")");
    Restart();
    WatchedBackend::Start();
    Time().Skip(TimeSpan::FromHours(2));
    EXPECT_EQ(League(), "bronze");
}

} // namespace
} // namespace spades

/*
 * Keeps one player's weekly league results and works out the boards from them on demand. A Week
 * stores the league it was joined in and the player's points; BoardOf adds rivals from
 * SimulateRivals and ranks the group afresh whenever a board is needed. Settle turns the ranking
 * of an ended week into a new _League, which JoinedWeek copies into the next week it creates, so
 * Settle has to run before the other calls for the same moment.
 */
#include "platform/backend/embedded_leagues.h"

#include "base/saturating.h"
#include "platform/backend/simulated_rivals.h"
#include "platform/culture.h"

#include <algorithm>

namespace spades {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kTopLeague = kServerLeagueNames.size() - 1;
constexpr size_t kWeeksKept = 26;

// Stored league numbers pass through here before they index kServerLeagueNames, so a number out of
// range in a saved record cannot read past the array.
int ValidLeague(int league) {
    return std::clamp(league, 0, kTopLeague);
}

} // namespace

// Testing Monday and Sunday is enough, since seven days touch at most two calendar years. The week
// of Monday 28 December 2026 matches 2026/53 by its first day and 2027/53 by its last, 3 January.
bool EmbeddedLeagues::Week::IsNamed(int year, int week) const {
    return std::ranges::any_of(std::array{Start(), Start().AddDays(kDaysPerWeek - 1)}, [&](DateTime day) {
        return day.Year() == year && WeekOfYear(day, MondayFirstFourDayWeek) == week;
    });
}

void EmbeddedLeagues::Settle(DateTime now) {
    for (Week& week : _Weeks) {
        if (week.Settled || now < week.Start().AddDays(kDaysPerWeek))
            continue;
        // The row is copied because the board is a temporary that ends with this statement. FindMe
        // cannot give null here: BoardOf inserts the player's row even with zero points.
        const LeaguePlayerJSON me = *BoardOf(week, now).FindMe();
        // The two flags count as 0 or 1. BoardOf sets neither beyond the lowest or the top league,
        // so the result stays in range.
        _League = ValidLeague(week.League) + me.promotePosition - me.demotePosition;
        week.Settled = true;
    }
}

std::string EmbeddedLeagues::LeagueName() const {
    return std::string(kServerLeagueNames[ValidLeague(_League)]);
}

void EmbeddedLeagues::AddPoints(const std::string& gameId, int points, DateTime now) {
    // An empty id is never taken for a repeat. A report without points returns before its id is
    // remembered.
    if (points <= 0 || (!gameId.empty() && gameId == _LastCountedGame))
        return;
    _LastCountedGame = gameId;
    // A settled week can be current again when the clock is set back; its points must stay as they
    // were when it decided the league.
    if (Week& week = JoinedWeek(now); !week.Settled)
        week.Points = SaturatingAdd(week.Points, points);
}

void EmbeddedLeagues::Join(DateTime now) {
    JoinedWeek(now);
}

EmbeddedLeagues::Week& EmbeddedLeagues::JoinedWeek(DateTime now) {
    const std::int64_t start = now.StartOfWeek().Ticks();
    if (const auto joined = std::ranges::find(_Weeks, start, &Week::StartTicks); joined != _Weeks.end())
        return *joined;
    // Weeks are appended as they are joined, so the front is the one joined longest ago.
    if (_Weeks.size() >= kWeeksKept)
        _Weeks.erase(_Weeks.begin());
    return _Weeks.emplace_back(Week{.StartTicks = start, .League = _League});
}

LeagueLeaderboardJSON EmbeddedLeagues::CurrentBoard(DateTime now) const {
    const auto joined = std::ranges::find(_Weeks, now.StartOfWeek().Ticks(), &Week::StartTicks);
    return joined == _Weeks.end() ? LeagueLeaderboardJSON() : BoardOf(*joined, now);
}

LeagueLeaderboardJSON EmbeddedLeagues::PastBoard(int year, int week, DateTime now) const {
    // Some years have a week 52 at both ends; the later one is meant.
    const auto named =
        std::find_if(_Weeks.rbegin(), _Weeks.rend(), [&](const Week& joined) { return joined.IsNamed(year, week); });
    return named == _Weeks.rend() ? LeagueLeaderboardJSON() : BoardOf(*named, now);
}

LeagueLeaderboardJSON EmbeddedLeagues::BoardOf(const Week& week, DateTime now) {
    const int league = ValidLeague(week.League);
    // A settled board is fixed at the week's end, so a clock set back does not take wins from the
    // rivals.
    const DateTime asOf = week.Settled ? week.Start().AddDays(kDaysPerWeek) : now;

    // The player comes first into the stable sort, and so wins ties.
    std::vector<LeaguePlayerJSON> rows = SimulateRivals(kGroupSize - 1, league, week.Start(), asOf);
    rows.insert(rows.begin(), {.points = week.Points, .me = true});
    std::ranges::stable_sort(rows, std::greater(), &LeaguePlayerJSON::points);

    int rank = 0;
    for (LeaguePlayerJSON& row : rows) {
        row.rank = ++rank;
        row.promotePosition = league < kTopLeague && rank <= kZoneSize;
        // With 30 rows and zones of 5, ranks 1 to 5 move up and ranks 26 to 30 move down.
        row.demotePosition = league > 0 && rank > kGroupSize - kZoneSize;
    }
    return {.year = week.Start().IsoWeekYear(),
            .week = week.Start().IsoWeek(),
            .league = std::string(kServerLeagueNames[league]),
            .group = 1,
            .rankings = std::move(rows)};
}

} // namespace spades

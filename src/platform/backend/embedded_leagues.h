#pragma once

#include "base/date_time.h"
#include "platform/backend/messages.h"

namespace spades {

// The player's career in the embedded back-end's leagues. A week runs from Monday 00:00 UTC; the player joins its
// group by scoring or by looking at it, and a week not joined changes nothing. Each week is settled once, at the first
// request after its end, so setting the clock back never promotes twice.
class EmbeddedLeagues {
public:
    static constexpr int kGroupSize = 30;
    // How many move up, and how many down.
    static constexpr int kZoneSize = 5;

    // Promotes or demotes for the weeks that have ended. Comes before everything else in a request.
    void Settle(DateTime now);

    std::string LeagueName() const;
    // A game counts once, however often it is reported.
    void AddPoints(const std::string& gameId, int points, DateTime now);
    void Join(DateTime now);

    // The player's own row is left without name, country and avatar. A week that was not joined has no rows.
    LeagueLeaderboardJSON CurrentBoard(DateTime now) const;
    // The game names a past week by one of its days: that day's calendar year, and a week number that does not wrap
    // at New Year. So 2026/53 and 2027/53 are one week, and so are 2024/53 and 2025/1.
    LeagueLeaderboardJSON PastBoard(int year, int week, DateTime now) const;

    SPADES_RECORD(_League, _Weeks, _LastCountedGame)

private:
    struct Week {
        DateTime Start() const { return DateTime(StartTicks); }
        bool IsNamed(int year, int week) const;

        std::int64_t StartTicks = 0;
        int League = 0;
        int Points = 0;
        bool Settled = false;
        SPADES_RECORD(StartTicks, League, Points, Settled)
    };

    static LeagueLeaderboardJSON BoardOf(const Week& week, DateTime now);
    Week& JoinedWeek(DateTime now);

    int _League = 0;
    // In the order they were joined.
    std::vector<Week> _Weeks;
    std::string _LastCountedGame;
};

} // namespace spades

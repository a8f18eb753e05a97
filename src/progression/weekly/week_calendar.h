#pragma once

#include "base/date_time.h"
#include "platform/culture.h"

namespace spades {

// 00:00 UTC of the day that begins the date's week.
DateTime FirstDayOfWeek(DateTime date, WeekRule rule);

// The boss keeps weeks that start on Monday everywhere, and knows them by their number alone. A week that spans New
// Year goes by the number of its first day, so that it keeps one.
int GetIsoWeekOfYear(DateTime date);

// 20240309 for the 9th of March 2024.
int ToDayId(DateTime date);

// Badges follow the weeks of the player's own culture: 202409 is the ninth week of 2024. Like the boss's, the id is
// that of the week's first day, so that the last week of a year keeps its badge, and its progress, into January.
inline constexpr int kBadgeIdsPerYear = 100;
int GetDateID(DateTime date, WeekRule rule);

// The first 00:00 UTC after `now` that begins a week.
DateTime NextWeekDate(DateTime now, WeekRule rule);

// A time left in its two largest units, such as "2d 5h ", and how long that text may stand: until the last unit
// turns, and at most ten minutes, a minute or a second.
struct CountdownText {
    std::string Text;
    double RefreshSeconds = 1;
};
CountdownText FormatCountdown(TimeSpan left);

// A time left on a clock face, as "05:07:09"; a day or more as FormatCountdown shows it, which the menu does.
std::string FormatClockCountdown(TimeSpan left);

} // namespace spades

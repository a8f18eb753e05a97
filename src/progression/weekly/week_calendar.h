#pragma once

#include "base/date_time.h"
#include "platform/culture.h"

namespace spades {

// The boss keeps weeks that start on Monday everywhere, and knows them by their number alone.
inline int GetIsoWeekOfYear(DateTime date) {
    return WeekOfYear(date, MondayFirstFourDayWeek);
}

// 20240309 for the 9th of March 2024.
int ToDayId(DateTime date);

// Badges follow the weeks of the player's own culture: 202409 is the ninth week of 2024.
inline constexpr int kBadgeIdsPerYear = 100;
int GetDateID(DateTime date, WeekRule rule);

// The first 00:00 UTC after `now` that begins a week.
DateTime NextWeekDate(DateTime now, WeekRule rule);

// A time left in its two largest units, such as "2d 5h ", and how long that text may stand.
struct CountdownText {
    std::string Text;
    double RefreshSeconds = 1;
};
CountdownText FormatCountdown(TimeSpan left);

} // namespace spades

#include "progression/weekly/week_calendar.h"

#include "base/text.h"

#include <algorithm>

namespace spades {

int ToDayId(DateTime date) {
    return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

int GetDateID(DateTime date, WeekRule rule) {
    return date.Year() * kBadgeIdsPerYear + WeekOfYear(date, rule);
}

DateTime NextWeekDate(DateTime now, WeekRule rule) {
    constexpr int week = 7;
    const int daysIntoWeek = (static_cast<int>(now.DayOfWeek()) - static_cast<int>(rule.FirstDayOfWeek) + week) % week;
    return now.Date().AddDays(week - daysIntoWeek);
}

CountdownText FormatCountdown(TimeSpan left) {
    left = std::max(left, TimeSpan{});
    if (left.Days() > 0)
        return {Format("{0}d {1}h ", left.Days(), left.Hours()), 600};
    if (left.Hours() > 0)
        return {Format("{0}h {1}m ", left.Hours(), left.Minutes()), 60};
    if (left.Minutes() > 0)
        return {Format("{0}m {1}s ", left.Minutes(), left.Seconds()), 1};
    return {Format("{0}s", left.Seconds()), 1};
}

} // namespace spades

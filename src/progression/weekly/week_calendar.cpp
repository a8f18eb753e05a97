/*
 * Turns dates into week starts, week numbers and integer ids, and time spans into countdown texts.
 * The week functions step back to the week's first day before they read a number or a year, so
 * that the days of one week agree. FormatCountdown also tells its caller how long the text may
 * stand, which sets the pace of the loops that show it.
 */
#include "progression/weekly/week_calendar.h"

#include "base/text.h"

#include <algorithm>

namespace spades {

namespace {

constexpr int kDaysPerWeek = 7;

} // namespace

DateTime FirstDayOfWeek(DateTime date, WeekRule rule) {
    // Adding 7 keeps the remainder from going negative: with Sunday as 0 and a week that begins on
    // Monday, 1, a Sunday gives (0 - 1 + 7) % 7 = 6 days.
    const int daysIntoWeek =
        (static_cast<int>(date.DayOfWeek()) - static_cast<int>(rule.FirstDayOfWeek) + kDaysPerWeek) % kDaysPerWeek;
    return date.Date().AddDays(-daysIntoWeek);
}

int GetIsoWeekOfYear(DateTime date) {
    return WeekOfYear(FirstDayOfWeek(date, MondayFirstFourDayWeek), MondayFirstFourDayWeek);
}

int ToDayId(DateTime date) {
    return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

int GetDateID(DateTime date, WeekRule rule) {
    const DateTime first = FirstDayOfWeek(date, rule);
    return first.Year() * kBadgeIdsPerYear + WeekOfYear(first, rule);
}

DateTime NextWeekDate(DateTime now, WeekRule rule) {
    return FirstDayOfWeek(now, rule).AddDays(kDaysPerWeek);
}

CountdownText FormatCountdown(TimeSpan left) {
    if (left <= TimeSpan{})
        return {"0s", 1};
    // A text stands no longer than its last unit, so that every countdown of the same moment on screen agrees.
    const auto untilTurn = [&](std::int64_t unitTicks, double longest) {
        // At exactly 2h 5m left the text still says 5m, and a wait of 0 s would repeat it; a
        // millisecond more brings 4m.
        constexpr std::int64_t kPastTheTurn = TimeSpan::TicksPerSecond / 1000;
        return std::min(longest, TimeSpan{left.Ticks % unitTicks + kPastTheTurn}.TotalSeconds());
    };
    // With 2d 5h 40m left the hour turns in 2400 s, but the text is renewed after 600 s.
    if (left.Days() > 0)
        return {Format("{0}d {1}h ", left.Days(), left.Hours()), untilTurn(TimeSpan::TicksPerHour, 600)};
    if (left.Hours() > 0)
        return {Format("{0}h {1}m ", left.Hours(), left.Minutes()), untilTurn(TimeSpan::TicksPerMinute, 60)};
    if (left.Minutes() > 0)
        return {Format("{0}m {1}s ", left.Minutes(), left.Seconds()), untilTurn(TimeSpan::TicksPerSecond, 1)};
    return {Format("{0}s", left.Seconds()), untilTurn(TimeSpan::TicksPerSecond, 1)};
}

std::string FormatClockCountdown(TimeSpan left) {
    left = std::max(left, TimeSpan{});
    if (left.Days() > 0)
        return FormatCountdown(left).Text;
    return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

} // namespace spades

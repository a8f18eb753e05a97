#pragma once

#include "base/date_time.h"

// A league's week runs from Monday 00:00 UTC to the next.
namespace spades::LeagueCalendar {

inline DateTime GetWeekStart(DateTime date) {
    return date.ToUniversalTime().StartOfWeek();
}

inline DateTime GetWeekEnd(DateTime date) {
    return GetWeekStart(date).AddDays(7);
}

inline TimeSpan GetTimeToEndOfLeague(DateTime now) {
    return GetWeekEnd(now) - now;
}

} // namespace spades::LeagueCalendar

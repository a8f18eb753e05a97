#pragma once

#include "base/date_time.h"

#include <algorithm>

// Conversions between date-times and Unix time.
namespace spades::EpochConverter {

inline DateTime FromUnixTime(std::int64_t seconds) {
    constexpr std::int64_t BeyondTheCalendar = 400'000'000'000;
    return DateTime::UnixEpoch() +
           TimeSpan{std::clamp(seconds, -BeyondTheCalendar, BeyondTheCalendar) * TimeSpan::TicksPerSecond};
}

inline DateTime FromUnixTimeMS(std::int64_t milliseconds) {
    return FromUnixTime(milliseconds / 1000) + TimeSpan{milliseconds % 1000 * (TimeSpan::TicksPerSecond / 1000)};
}

// Whole seconds, taking the clock reading as UTC whatever its kind.
inline std::int64_t FromDateTime(DateTime time) {
    return (time - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
}

} // namespace spades::EpochConverter

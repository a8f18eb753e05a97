/*
 * Converts between tick counts, calendar dates, ISO text and a stored 64-bit form. Calendar work
 * goes through the chrono library, with day 0 at 0001-01-01, and local offsets come from the
 * system's localtime_r. Results of arithmetic pass through the tick constructor, which clamps them
 * to the years 1 to 9999. Parsing collects its failures in a Scanner and judges them once at the
 * end.
 */
#include "base/date_time.h"

#include "base/error.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fmt/core.h>

namespace spades {
namespace {

using namespace std::chrono;

// The last tick of the year 9999: 3,652,059 days of 864,000,000,000 ticks, less one. It is below
// 2^62, which leaves the top two bits free for the marks.
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
constexpr std::uint64_t UtcMark = 1ull << 62;
constexpr std::uint64_t LocalMark = 1ull << 63;
constexpr sys_days FirstDay = year(1) / January / 1;

year_month_day CalendarDate(DateTime time) {
    return FirstDay + days(time.Ticks() / TimeSpan::TicksPerDay);
}

// The ranges are tested first because the chrono types cannot hold arbitrary ints. The final ok()
// catches days that a month lacks: 30 February passes 1 to 31 but fails there. A second of 60 is
// refused.
bool Exists(int y, int m, int d, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    return within(y, 1, 9999) && within(m, 1, 12) && within(d, 1, 31) && (year(y) / m / d).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

// The offset is positive east of Greenwich: one hour ahead gives 3,600 seconds, or 36,000,000,000
// ticks. If localtime_r fails the offset is zero, so local time equals UTC.
TimeSpan LocalOffsetAt(DateTime utc) {
    const auto moment = static_cast<std::time_t>((utc - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    return localtime_r(&moment, &local) ? TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond} : TimeSpan{};
}

// Reads the fixed-width fields of a timestamp and remembers whether all of them were there.
struct Scanner {
    std::string_view Rest;
    bool Good = true;

    bool Skip(char letter) {
        const bool found = Rest.starts_with(letter);
        // The bool serves as a length: one letter is removed if it matched, none otherwise.
        Rest.remove_prefix(found);
        return found;
    }
    bool AtDigit() const { return !Rest.empty() && Rest[0] >= '0' && Rest[0] <= '9'; }
    // Stops at the first character that is not a digit. Four digits asked of "12-" give 12 and
    // clear Good, which is never set again, so callers can read on and check once.
    int Number(int digits) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, Rest.remove_prefix(1))
            value = value * 10 + (Rest[0] - '0');
        Good &= digits == 0;
        return value;
    }
    int TwoDigitsAfter(char separator) {
        Good &= Skip(separator);
        return Number(2);
    }
};

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double Limit = static_cast<double>(MaxTicks);
    // NaN is caught first because clamp would let it through, and the clamp precedes llround
    // because a larger value would not fit its result.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit))};
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _Ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), _Kind(kind) {}

DateTime::DateTime(int y, int m, int d, int hour, int minute, int second, DateTimeKind kind) : _Kind(kind) {
    if (!Exists(y, m, d, hour, minute, second))
        throw Error(fmt::format("There is no date {}-{}-{} {}:{}:{}", y, m, d, hour, minute, second));
    _Ticks = (sys_days(year(y) / m / d) - FirstDay).count() * TimeSpan::TicksPerDay +
             ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner in{text};
    // Separate declarators are evaluated from left to right, which the scanner relies on; as
    // arguments of one call their order would not be guaranteed.
    const int y = in.Number(4), m = in.TwoDigitsAfter('-'), d = in.TwoDigitsAfter('-');
    int hour = 0, minute = 0, second = 0;
    TimeSpan correction;
    if (in.Skip('T') || in.Skip(' ')) {
        hour = in.Number(2);
        minute = in.TwoDigitsAfter(':');
        second = in.Skip(':') ? in.Number(2) : 0;
        // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and 500,000 ticks.
        // After seven digits the worth is 0, so further ones are read but add nothing.
        if (in.Skip('.'))
            for (std::int64_t worth = TimeSpan::TicksPerSecond / 10; in.AtDigit(); worth /= 10)
                correction.Ticks += in.Number(1) * worth;
        if (const int sign = in.Skip('+') ? 1 : in.Skip('-') ? -1 : 0) {
            // As +01:00, +0100 or +01.
            const int offsetHours = in.Number(2);
            const int offsetMinutes = in.Skip(':') || in.AtDigit() ? in.Number(2) : 0;
            // Subtracted, since a clock ahead of UTC shows a later time: 14:30+01:00 is 13:30 UTC.
            correction.Ticks -= sign * (offsetHours * 60 + offsetMinutes) * TimeSpan::TicksPerMinute;
        } else {
            in.Skip('Z');
        }
    }
    if (!in.Good || !in.Rest.empty() || !Exists(y, m, d, hour, minute, second))
        return std::nullopt;
    // Applied to the finished date so that it can cross midnight: 00:30+01:00 falls on the
    // previous day at 23:30.
    return DateTime(y, m, d, hour, minute, second) + correction;
}

// The low 62 bits are clamped by the constructor, so a damaged number still gives a valid date.
// The local mark is tested first and wins if both are set.
DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const DateTime utc(static_cast<std::int64_t>(bits & (UtcMark - 1)));
    if (bits & LocalMark)
        return utc.ToLocalTime();
    return bits & UtcMark ? utc : utc.WithKind(DateTimeKind::Unspecified);
}

std::int64_t DateTime::ToBinary() const {
    const std::uint64_t mark = _Kind == DateTimeKind::Local ? LocalMark : _Kind == DateTimeKind::Utc ? UtcMark : 0;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ToUniversalTime()._Ticks) | mark);
}

DateTime DateTime::ToLocalTime() const {
    return _Kind == DateTimeKind::Local ? *this : (*this + LocalOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

// An unspecified time is taken as UTC already: only its kind changes, not its ticks.
DateTime DateTime::ToUniversalTime() const {
    if (_Kind != DateTimeKind::Local)
        return WithKind(DateTimeKind::Utc);
    // The offset depends on the very moment we are looking for; one refinement settles it.
    return (*this - LocalOffsetAt(*this - LocalOffsetAt(*this))).WithKind(DateTimeKind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 was a Monday, which the enum numbers 1, hence the added day. For 1970-01-01, (719,162
    // + 1) % 7 is 4, a Thursday.
    return static_cast<spades::DayOfWeek>((_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::StartOfWeek() const {
    // The calendar's first day was a Monday.
    return *this - TimeSpan{_Ticks % (7 * TimeSpan::TicksPerDay)};
}

// Three days after Monday is the Thursday that decides the week. For 2025-12-31 that is
// 2026-01-01, day 1, so (1 + 6) / 7 gives week 1, and IsoWeekYear gives 2026.
int DateTime::IsoWeek() const {
    return (StartOfWeek().AddDays(3).DayOfYear() + 6) / 7;
}

int DateTime::IsoWeekYear() const {
    return StartOfWeek().AddDays(3).Year();
}

// Fractions of a second are dropped. A local time gets no suffix, so ParseIso would read the text
// back as UTC.
std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       _Kind == DateTimeKind::Utc ? "Z" : "");
}

} // namespace spades

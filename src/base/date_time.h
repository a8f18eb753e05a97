#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spades {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    // Lengths beyond the calendar's ten thousand years are cut to that.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    std::int64_t WholeMilliseconds() const { return Ticks / (TicksPerSecond / 1000); }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.Ticks + b.Ticks}; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.Ticks - b.Ticks}; }
    friend auto operator<=>(TimeSpan, TimeSpan) = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A clock reading in ticks of 100 ns since 0001-01-01 00:00. It always lies in the years 1 to 9999: whatever would
// leave them, such as a number from a damaged file, stops at the limit. Comparisons ignore the kind.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Utc);
    // Throws when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Utc);

    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    // "2025-03-09", optionally with "T14:30", seconds, a fraction, and "Z" or an offset. The result is UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // The stored form: the UTC ticks in the low 62 bits and the kind in the top two.
    static DateTime FromBinary(std::int64_t binary);
    std::int64_t ToBinary() const;

    std::int64_t Ticks() const { return _Ticks; }
    DateTimeKind Kind() const { return _Kind; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_Ticks, kind); }
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int DayOfYear() const;
    spades::DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const { return {_Ticks % TimeSpan::TicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    // Weeks as ISO 8601 counts them: they start on Monday and belong to the year of their Thursday.
    DateTime StartOfWeek() const;
    int IsoWeek() const;
    int IsoWeekYear() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // "2025-03-09T14:30:00", with "Z" behind a UTC time.
    std::string ToString() const;

    friend DateTime operator+(DateTime a, TimeSpan b) { return DateTime(a._Ticks + b.Ticks, a._Kind); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return DateTime(a._Ticks - b.Ticks, a._Kind); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return {a._Ticks - b._Ticks}; }
    friend bool operator==(DateTime a, DateTime b) { return a._Ticks == b._Ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._Ticks <=> b._Ticks; }

private:
    std::int64_t _Ticks = 0;
    DateTimeKind _Kind = DateTimeKind::Unspecified;
};

} // namespace spades

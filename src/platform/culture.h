#pragma once

#include "base/date_time.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spades {

// How a calendar divides a year into weeks.
struct WeekRule {
    DayOfWeek FirstDayOfWeek = DayOfWeek::Sunday;
    // Week 1 is the first week with at least this many days in January.
    int MinimalDaysInFirstWeek = 1;
};

inline constexpr WeekRule MondayFirstFourDayWeek{DayOfWeek::Monday, 4};

// Days before week 1 belong to the last week of the year before; the last days of December never wrap to week 1.
int WeekOfYear(DateTime date, WeekRule rule);

// The lower-case two-letter code of every ISO 3166 country, in alphabetical order.
std::vector<std::string> IsoCountryCodes();

// The conventions of a language in a region, named as in "pt-BR": letter case, numbers, dates, weeks and the names of
// countries. The default value is the invariant culture. The device's own is Device::Culture().
class Culture {
public:
    Culture() = default;
    explicit Culture(std::string_view name);

    // The first culture with a region whose language is this two-letter code, or whose full name is this longer code.
    static std::optional<Culture> FindSpecific(std::string_view code);

    const std::string& Name() const { return _Name; }
    std::string LanguageCode() const;
    // Upper case; empty when the name has no region.
    std::string CountryCode() const;
    // The region named, or else the one where the language is most spoken.
    Culture WithLikelyCountry() const;

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    // Texts whose keys compare in byte order are in this culture's alphabetical order.
    std::string SortKey(std::string_view text) const;

    std::string DecimalSeparator() const;
    // At most seven significant digits, no trailing zeros: "22.5", or "22,5" in German.
    std::string FormatNumber(float value) const;
    std::string FormatShortDate(DateTime date) const;
    WeekRule Weeks() const;

    // The country's name in this culture's language; the code may be in either case.
    std::string CountryName(std::string_view countryCode) const;

private:
    std::string _Name;
};

} // namespace spades

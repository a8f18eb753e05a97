/*
 * Answers questions of letter case, sorting, numbers, dates, weeks and country names by passing
 * them to ICU. A Culture holds no more than its name, from which its methods build a locale afresh
 * at each call, so nothing is cached or needs to be kept in step. Where ICU reports an error, the
 * checked paths fall back to something plain, such as the root locale, folded text or a year-first
 * date. The week arithmetic stands apart from ICU and works on a WeekRule, which a Culture can
 * supply.
 */
#include "platform/culture.h"

#include "platform/icu_text.h"
#include "platform/unicode.h"

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>
#include <span>

namespace spades {

namespace {

constexpr int kDaysPerWeek = 7;

// A name that ICU cannot parse as a language tag gives the root locale, so callers need no error
// path of their own.
icu::Locale LocaleNamed(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

Culture CultureOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    return Culture(locale.toLanguageTag<std::string>(status));
}

} // namespace

// Counts the weeks begun since the one that holds 1 January, then adds one if that opening week is
// long enough to be week 1. With Monday and 4 days, 1 January 2021 is a Friday: 4 days of its week
// lie in 2020, the 3 left are too few, and the result is 0. The call for 31 December 2020 then
// gives (365 + 2) / 7 + 1 = 53.
int WeekOfYear(DateTime date, WeekRule rule) {
    const int daysIntoYear = date.DayOfYear() - 1;
    const int januaryFirst = static_cast<int>(date.AddDays(-daysIntoYear).DayOfWeek());
    // Adding a whole week keeps the remainder from going negative: a Sunday (0) under a Monday
    // rule (1) gives 6, not -1.
    const int daysFromLastYear = (januaryFirst - static_cast<int>(rule.FirstDayOfWeek) + kDaysPerWeek) % kDaysPerWeek;
    const bool openingWeekCounts = kDaysPerWeek - daysFromLastYear >= rule.MinimalDaysInFirstWeek;
    const int week = (daysIntoYear + daysFromLastYear) / kDaysPerWeek + (openingWeekCounts ? 1 : 0);
    // Week 0 means that the date belongs to the year before. Year 1 has none before it, so its
    // opening days count as week 1.
    if (week > 0 || date.Year() == 1)
        return std::max(week, 1);
    // This is 31 December of the year before, which is at least in week 52, so the recursion goes
    // no deeper than one call.
    return WeekOfYear(date.AddDays(-daysIntoYear - 1), rule);
}

std::vector<std::string> IsoCountryCodes() {
    // ICU also lists regions that ISO 3166 only reserves, such as the Canary Islands.
    constexpr std::string_view kReserved = "ac cp cq dg ea ic ta xk";
    std::vector<std::string> codes;
    // ICU ends its list with a null pointer.
    for (const char* const* code = icu::Locale::getISOCountries(); *code; ++code) {
        std::string lowerCase = FoldCase(*code);
        // The spaces in the list keep a code from matching across two entries: "cc" is not found
        // in "ac cp".
        if (kReserved.find(lowerCase) == std::string_view::npos)
            codes.push_back(std::move(lowerCase));
    }
    return codes;
}

Culture::Culture(std::string_view name) : _Name(name) {
    std::ranges::replace(_Name, '_', '-');
}

// The first match in ICU's own order wins. Locales without a country are passed over, so the
// result has a region whenever there is one.
std::optional<Culture> Culture::FindSpecific(std::string_view code) {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& locale : std::span(locales, static_cast<std::size_t>(count))) {
        if (*locale.getCountry() == '\0')
            continue;
        if (EqualsFolded(code, code.size() == 2 ? locale.getLanguage() : CultureOf(locale).Name()))
            return CultureOf(locale);
    }
    return std::nullopt;
}

std::string Culture::LanguageCode() const {
    return LocaleNamed(_Name).getLanguage();
}

std::string Culture::CountryCode() const {
    return LocaleNamed(_Name).getCountry();
}

// ICU expands "pt" to "pt-Latn-BR". Building a new locale from the language and country alone
// drops the script, which leaves "pt-BR". A name that already has a country comes back unchanged.
Culture Culture::WithLikelyCountry() const {
    if (!CountryCode().empty())
        return *this;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = LocaleNamed(_Name);
    locale.addLikelySubtags(status);
    return CultureOf(icu::Locale(locale.getLanguage(), locale.getCountry()));
}

// The locale matters even for plain letters: in Turkish, "i" becomes a capital with a dot.
std::string Culture::ToUpper(std::string_view text) const {
    return FromIcu(ToIcu(text).toUpper(LocaleNamed(_Name)));
}

std::string Culture::ToLower(std::string_view text) const {
    return FromIcu(ToIcu(text).toLower(LocaleNamed(_Name)));
}

// Keys can be compared only with keys of the same culture. If no collator can be made, the folded
// text serves as the key and the order is no longer the alphabet's.
std::string Culture::SortKey(std::string_view text) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(LocaleNamed(_Name), status));
    if (U_FAILURE(status))
        return FoldCase(text);
    const icu::UnicodeString units = ToIcu(text);
    // The first call has no buffer and only measures. The length includes the zero byte with which
    // ICU ends a key, so that byte is part of the returned string.
    const int32_t length = collator->getSortKey(units, nullptr, 0);
    std::string key(static_cast<std::size_t>(length), '\0');
    collator->getSortKey(units, reinterpret_cast<uint8_t*>(key.data()), length);
    return key;
}

std::string Culture::DecimalSeparator() const {
    // The game writes every number in Western digits, so it needs the separator that goes with those.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = LocaleNamed(_Name);
    locale.setKeywordValue("numbers", "latn", status);
    const icu::DecimalFormatSymbols symbols(locale, status);
    // One status covers both steps above, because ICU calls leave an earlier failure in place.
    return U_SUCCESS(status) ? FromIcu(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)) : ".";
}

// Digits are never grouped. Past seven digits the text turns to an exponent: 12345678 becomes
// "1.234568e+07", or "1,234568e+07" in German.
std::string Culture::FormatNumber(float value) const {
    std::string text = fmt::format("{:.7g}", value);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, DecimalSeparator());
    return text;
}

std::string Culture::FormatShortDate(DateTime date) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = LocaleNamed(_Name);
    // The skeleton names only the fields wanted; the locale decides their order, padding and
    // separators.
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton("yMd", locale, status));
    if (U_FAILURE(status))
        return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());

    // ICU counts months from 0, so January is passed as 0.
    icu::GregorianCalendar calendar(date.Year(), date.Month() - 1, date.Day(), status);
    // The calendar's time is a midnight in its own zone. A formatter in another zone could print
    // the neighbouring day.
    format->setTimeZone(calendar.getTimeZone());
    icu::UnicodeString text;
    return FromIcu(format->format(calendar.getTime(status), text));
}

WeekRule Culture::Weeks() const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::GregorianCalendar calendar(LocaleNamed(_Name), status);
    if (_Name.empty() || U_FAILURE(status))
        return {};
    // ICU numbers the days from Sunday as 1 and DayOfWeek from Sunday as 0, so ICU's Monday, 2,
    // becomes 1.
    return {static_cast<DayOfWeek>(calendar.getFirstDayOfWeek(status) - UCAL_SUNDAY),
            calendar.getMinimalDaysInFirstWeek()};
}

std::string Culture::CountryName(std::string_view countryCode) const {
    // The language is left undetermined, since only the region is being named. The invariant
    // culture gets English names.
    const icu::Locale country("und", std::string(countryCode).c_str());
    icu::UnicodeString name;
    return FromIcu(country.getDisplayCountry(_Name.empty() ? icu::Locale::getEnglish() : LocaleNamed(_Name), name));
}

} // namespace spades

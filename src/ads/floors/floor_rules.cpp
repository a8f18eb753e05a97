/*
 * Holds the floor calculations as functions of their arguments, without stored state.
 * SumOfModifiers gives the shift that FirstFloorIndex adds to a starting position, while
 * GetFloorIndexForValue finds a position from a price. Both positions pass through ClampToFloors,
 * so they fit the list unless it is empty. DecayAfter tells its caller which step is due and how
 * long to wait before asking again.
 */
#include "ads/floors/floor_rules.h"

#include "base/saturating.h"
#include "base/text.h"

#include <algorithm>
#include <utility>

namespace spades {
namespace {

// "major.minor"; anything else counts as 0.0.
std::pair<int, int> ParseOsVersion(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, '.');
    if (pieces.size() != 2)
        return {};
    const std::optional<int> major = ParseInt(pieces[0]), minor = ParseInt(pieces[1]);
    // Both parts must fit in 16 bits. "12.0" gives 12 and 0, while "12" alone gives 0 and 0.
    if (!major || !minor || !std::in_range<std::int16_t>(*major) || !std::in_range<std::int16_t>(*minor))
        return {};
    return {*major, *minor};
}

bool Applies(const KvpModifiers& modifier, int osLevel, bool consentIsSettled) {
    if (modifier.Type == "minimum_os") {
        const auto [major, minor] = ParseOsVersion(modifier.CompareValue);
        return osLevel >= major && minor <= 0;
    }
    // A type that is neither of the two never applies.
    return modifier.Type == "no_restriction" && consentIsSettled;
}

} // namespace

std::span<const AdKeyValue> FloorsOf(const PlatformKvpConfig& config, AdFormat format) {
    switch (format) {
    case AdFormat::BANNER:
        return config.BannerFloors;
    case AdFormat::INTERSTITIAL:
        return config.InterstitialFloors;
    case AdFormat::REWARDED:
        return config.RewardedFloors;
    default:
        return {};
    }
}

std::string KeyOf(const PlatformKvpConfig& config, AdFormat format) {
    switch (format) {
    case AdFormat::BANNER:
        return config.BannerKey;
    case AdFormat::INTERSTITIAL:
        return config.IntKey;
    case AdFormat::REWARDED:
        return config.RewardedKey;
    default:
        return {};
    }
}

int ClampToFloors(std::span<const AdKeyValue> floors, std::int64_t index) {
    // With five floors, 7 becomes 4 and -2 becomes 0. For an empty list the upper bound is -1,
    // which the outer max lifts to 0.
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(index, std::ssize(floors) - 1)));
}

int SumOfModifiers(std::span<const KvpModifiers> modifiers, int osLevel, bool consentIsSettled) {
    int sum = 0;
    for (const KvpModifiers& modifier : modifiers)
        if (Applies(modifier, osLevel, consentIsSettled))
            sum = SaturatingAdd(sum, modifier.Value);
    return sum;
}

int FirstFloorIndex(std::span<const AdKeyValue> floors, const std::string& country, int modifierSum) {
    const auto ofCountry = std::ranges::find_if(
        floors, [&](const AdKeyValue& floor) { return std::ranges::count(floor.Countries, country) > 0; });
    const auto byDefault = std::ranges::find(floors, 1, &AdKeyValue::Default);

    // A country gives its entry's index, but the default entry gives its targeting value.
    std::int64_t chosen = 0;
    if (ofCountry != floors.end())
        chosen = ofCountry - floors.begin();
    else if (byDefault != floors.end() && byDefault->Value != -1)
        chosen = byDefault->Value;
    // The sum is made in 64 bits, so even a saturated modifier sum cannot overflow before the
    // clamp. In a long enough list, a country at index 3 with a sum of 1 gives 3, and a default
    // value of 5 with a sum of 0 gives 4. With neither entry and no modifiers, -1 is clamped to 0.
    return ClampToFloors(floors, chosen + modifierSum - 1);
}

int GetFloorIndexForValue(std::span<const AdKeyValue> floors, float price) {
    const auto reached =
        std::ranges::find_if(floors, [price](const AdKeyValue& floor) { return floor.Floor <= price; });
    return ClampToFloors(floors, reached - floors.begin());
}

Decay DecayAfter(std::span<const AdTimeout> timeouts, TimeSpan sinceUpdate) {
    // One pass finds the longest time-out passed and the nearest to come, so their order in the
    // list does not matter. With time-outs of 24 and 48 hours, 30 hours give the step of the first
    // and a next look in 18 hours. After 50 hours nothing is to come, and the next look is in one
    // minute.
    const AdTimeout* passed = nullptr;
    const AdTimeout* coming = nullptr;
    for (const AdTimeout& timeout : timeouts) {
        if (timeout.TimeoutHours <= sinceUpdate.TotalHours()) {
            if (!passed || timeout.TimeoutHours > passed->TimeoutHours)
                passed = &timeout;
        } else if (!coming || timeout.TimeoutHours < coming->TimeoutHours) {
            coming = &timeout;
        }
    }
    return {passed ? std::optional<int>(passed->FloorStep) : std::nullopt,
            coming ? TimeSpan::FromHours(coming->TimeoutHours) - sinceUpdate : TimeSpan::FromMinutes(1)};
}

} // namespace spades

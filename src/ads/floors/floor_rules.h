#pragma once

#include "ads/model/ad_format.h"
#include "ads/model/ad_kpv_config.h"
#include "base/date_time.h"

#include <optional>
#include <span>

// The arithmetic of price floors. An index counts from the highest floor, 0, downwards.
namespace spades {

// App-open requests have no floors and no key.
std::span<const AdKeyValue> FloorsOf(const PlatformKvpConfig& config, AdFormat format);
std::string KeyOf(const PlatformKvpConfig& config, AdFormat format);

// The nearest index that the list has; 0 for an empty list.
int ClampToFloors(std::span<const AdKeyValue> floors, std::int64_t index);

// What the modifiers that apply to this player add to a starting index.
int SumOfModifiers(std::span<const KvpModifiers> modifiers, int osLevel, bool consentIsSettled);
int FirstFloorIndex(std::span<const AdKeyValue> floors, const std::string& country, int modifierSum);

// The first floor that the price per thousand impressions reaches, or else the last.
int GetFloorIndexForValue(std::span<const AdKeyValue> floors, float price);

struct Decay {
    // That of the longest time-out that has passed, if any has.
    std::optional<int> Step;
    TimeSpan NextLook;
};

Decay DecayAfter(std::span<const AdTimeout> timeouts, TimeSpan sinceUpdate);

} // namespace spades

#pragma once

#include "base/record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace spades {

// One price floor of a format.
struct AdKeyValue {
    // What the request tells the ad server.
    int Value = 0;
    // 1 marks the entry that new players start from.
    int Default = 0;
    // Currency units per thousand impressions.
    float Floor = 0;
    // New players of these countries start here instead.
    std::vector<std::string> Countries;
    SPADES_RECORD(Value, Default, Floor, Countries)
};

// Moves a new player's starting floor. The type is "minimum_os" or "no_restriction".
struct KvpModifiers {
    std::string Type;
    std::int16_t Value = 0;
    std::string CompareValue;
    SPADES_RECORD(Type, Value, CompareValue)
};

// Moves a floor that has not been updated for that long.
struct AdTimeout {
    int TimeoutHours = 0;
    std::int16_t FloorStep = 0;
    SPADES_RECORD(TimeoutHours, FloorStep)
};

// The targeting keys and the floors of one platform, each list from the highest floor to the lowest.
struct PlatformKvpConfig {
    std::string BannerKey;
    std::string IntKey;
    std::string RewardedKey;
    std::vector<KvpModifiers> Modifiers;
    std::vector<AdKeyValue> BannerFloors;
    std::vector<AdKeyValue> InterstitialFloors;
    std::vector<AdKeyValue> RewardedFloors;
    SPADES_RECORD(BannerKey, IntKey, RewardedKey, Modifiers, BannerFloors, InterstitialFloors, RewardedFloors)
};

// The remote configuration of the price floors. The record store accepts a value only in the version it shipped with.
struct AdKpvConfig {
    int _Version = 0;
    PlatformKvpConfig Android;
    PlatformKvpConfig iOS;
    int CountryTimeoutSec = 5;
    std::vector<AdTimeout> AdTimeouts;
    SPADES_RECORD(_Version, Android, iOS, CountryTimeoutSec, AdTimeouts)

    int Version() const { return _Version; }
    void CheckRanges() const;

    // What the game ships with.
    static AdKpvConfig GetDefault();
};

} // namespace spades

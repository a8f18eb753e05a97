#pragma once

#include "ads/model/ad_format.h"

#include <cstdint>
#include <string>

namespace spades {

// What one impression earned.
struct UserLVTPaidEventData {
    // Micros of the currency.
    std::int64_t ammount = 0;
    std::string currency;
    // 0 unknown, 1 estimated, 2 provided by the publisher, 3 precise.
    int precisionInt = 0;
    std::string adUnit;
    std::string network;
    std::string groupName;
};

// The same, with the player's new lifetime total and the format that earned it.
struct UserLVTChangedData : UserLVTPaidEventData {
    std::int64_t LVT = 0;
    AdFormat source = AdFormat::BANNER;
};

} // namespace spades

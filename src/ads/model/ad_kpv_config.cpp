#include "ads/model/ad_kpv_config.h"

namespace spades {
namespace {

// The ad server knows these eight prices by their targeting values.
std::vector<AdKeyValue> Floors(int defaultValue) {
    std::vector<AdKeyValue> floors;
    for (const float price : {20.f, 12.f, 8.f, 5.f, 3.f, 1.5f, 0.5f, 0.f}) {
        const int value = static_cast<int>(floors.size()) + 1;
        floors.push_back({value, value == defaultValue, price, {}});
    }
    return floors;
}

} // namespace

AdKpvConfig AdKpvConfig::GetDefault() {
    AdKpvConfig config;
    config._Version = 1;
    config.Android = {"banner_floor", "int_floor", "rewarded_floor", {}, Floors(6), Floors(4), Floors(4)};
    config.Android.InterstitialFloors[2].Countries = {"US", "CA", "GB", "AU"};
    config.Android.RewardedFloors[2].Countries = config.Android.InterstitialFloors[2].Countries;
    config.iOS = config.Android;
    // Now and then it is worth asking for more again.
    config.AdTimeouts = {{24, -1}, {72, -2}};
    return config;
}

// Adverts start only once the country is known or this wait is over, so a longer one would keep them away.
void AdKpvConfig::CheckRanges() const {
    constexpr int kLongestCountryWait = 30;
    RequireRange("CountryTimeoutSec", CountryTimeoutSec, 0, kLongestCountryWait);
}

} // namespace spades

#pragma once

#include "ads/model/ad_format.h"
#include "base/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace spades {

// One ad request and what came of it.
struct AdRequestItem {
    // A stored entry without this mark stands for no entry.
    bool Initialized = false;
    // Milliseconds from the request to its answer.
    int RequestDelay = 0;
    // UTC ticks.
    std::int64_t Date = 0;
    bool Fill = false;
    // Revenue in micros.
    float Value = 0;
    AdFormat Format = AdFormat::BANNER;
    std::string RequestNetwork;
    std::string FillNetwork;
    std::string GroupName;
    std::string KvpKey;
    std::string Size;
    int KvpValue = 0;
    int SessionID = 0;
    bool Showed = false;
    SPADES_RECORD(Initialized, RequestDelay, Date, Fill, Value, Format, RequestNetwork, FillNetwork, GroupName, KvpKey,
                  Size, KvpValue, SessionID, Showed)
};

// The ad request log between two uploads.
struct AdRequestData {
    // Finished entries, oldest first.
    std::vector<AdRequestItem> Requests;
    // Adverts that are loaded and not yet shown, kept so that the next run can log them if this one never does.
    std::optional<AdRequestItem> LastInt;
    std::optional<AdRequestItem> LastRewarded;
    std::optional<AdRequestItem> LastAppOpenAd;
    // UTC ticks of the last upload.
    std::int64_t LastUpdate = 0;
    SPADES_RECORD(Requests, LastInt, LastRewarded, LastAppOpenAd, LastUpdate)
};

} // namespace spades

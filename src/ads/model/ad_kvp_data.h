#pragma once

#include "ads/model/ad_format.h"
#include "base/record.h"

#include <cstdint>
#include <vector>

namespace spades {

struct AdKvpDataItem {
    AdFormat Format = AdFormat::BANNER;
    // Unix milliseconds of the first choice or of the last decay step.
    std::int64_t LastUpdateDate = 0;
    // The floor to ask for first.
    int CurFloorIndex = 0;
    SPADES_RECORD(Format, LastUpdateDate, CurFloorIndex)
};

// Where each format stands in its list of price floors.
struct AdKvpData {
    // Unix milliseconds; 0 until the starting floors have been chosen.
    std::int64_t FirstSessionDate = 0;
    std::vector<AdKvpDataItem> AdKvpDataItems;
    SPADES_RECORD(FirstSessionDate, AdKvpDataItems)

    // Gives every format an item.
    void Setup();
    // The format's item, added when missing. Of several, the last one counts.
    AdKvpDataItem& Item(AdFormat format);
};

} // namespace spades

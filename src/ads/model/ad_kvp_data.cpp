/*
 * Looks up a format's entry from the back of the list and appends a default one when none is
 * found.
 */
#include "ads/model/ad_kvp_data.h"

#include <algorithm>

namespace spades {

void AdKvpData::Setup() {
    for (const AdFormat format : EnumValues<AdFormat>())
        Item(format);
}

AdKvpDataItem& AdKvpData::Item(AdFormat format) {
    const auto found =
        std::ranges::find(AdKvpDataItems.rbegin(), AdKvpDataItems.rend(), format, &AdKvpDataItem::Format);
    // Adding an item may move the others, so a reference from an earlier call must not be kept
    // across this one.
    return found != AdKvpDataItems.rend() ? *found : AdKvpDataItems.emplace_back(AdKvpDataItem{format});
}

} // namespace spades

/*
 * Changes the stored gifts and writes them to disk, leaving the save to the caller where several
 * changes belong together.
 */
#include "rewards/gifts/gifts_data.h"

#include <utility>

namespace spades {

void GiftsData::Initialize() {
    if (std::exchange(_Initialized, true))
        return;
    _CurrentVersion = VERSION;
    _Gifts.Clear();
    Save();
}

void GiftsData::AddGift(const Gift& gift, bool save) {
    _Gifts.Add(gift.Name, gift);
    if (save)
        Save();
}

void GiftsData::RemoveGift(const std::string& name, bool save) {
    if (_Gifts.Remove(name) && save)
        Save();
}

void GiftsData::AddSession() {
    // The count stops at the largest 64-bit value, since one more would overflow.
    for (auto& [name, gift] : _Gifts)
        if (gift.ActiveSessions < std::numeric_limits<std::int64_t>::max())
            ++gift.ActiveSessions;
    Save();
}

} // namespace spades

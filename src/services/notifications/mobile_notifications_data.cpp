/*
 * Keeps one entry for each reminder id, together with the install time and a few flags, and writes
 * the file after a change. Init belongs after loading, as it fills in what a first run lacks.
 */
#include "services/notifications/mobile_notifications_data.h"

#include "foundation/time/time_keeper.h"

#include <algorithm>

namespace spades {
namespace {

// Gives an iterator to the first match, or the end of the list.
auto Find(auto& entries, std::string_view id) {
    return std::ranges::find(entries, id, &ScheduledNotificationData::ID);
}

} // namespace

void MobileNotificationsData::Init() {
    _Initialized = true;
    // Zero means never set, so later runs keep the first date.
    if (_InstallTime == 0)
        _InstallTime = TimeKeeper::UtcNow().ToBinary();
    Save();
}

void MobileNotificationsData::SetMigrated() {
    _Migrated = true;
    Save();
}

void MobileNotificationsData::SetShownPushRequest() {
    _ShownPushRequest = true;
    Save();
}

const ScheduledNotificationData* MobileNotificationsData::GetScheduledNotification(std::string_view id) const {
    const auto entry = Find(_ScheduledNotifications, id);
    // Points into the list, so it must not be kept across an addition or a removal.
    return entry == _ScheduledNotifications.end() ? nullptr : &*entry;
}

void MobileNotificationsData::AddScheduledNotification(const std::string& id, int internalId, DateTime date) {
    const auto known = Find(_ScheduledNotifications, id);
    // Adding the same id twice leaves one entry, with the second native id and date.
    auto& entry = known == _ScheduledNotifications.end() ? _ScheduledNotifications.emplace_back() : *known;
    entry = {id, internalId, date.ToBinary()};
    Save();
}

void MobileNotificationsData::RemoveScheduleNotification(std::string_view id) {
    // An unknown id changes nothing and saves nothing.
    if (const auto entry = Find(_ScheduledNotifications, id); entry != _ScheduledNotifications.end()) {
        _ScheduledNotifications.erase(entry);
        Save();
    }
}

void MobileNotificationsData::ClearScheduledNotifications() {
    // Empties the record only; notifications already handed to the device are not cancelled here.
    _ScheduledNotifications.clear();
    Save();
}

} // namespace spades

#pragma once

#include "base/date_time.h"
#include "foundation/persistence/persistent_data_helper.h"

namespace spades {

struct ScheduledNotificationData {
    // Of the reminder, and of the device's notification.
    std::string ID;
    int NativeID = 0;
    // In the binary form of a date.
    std::int64_t ScheduleTime = 0;
    SPADES_RECORD(ID, NativeID, ScheduleTime)
};

// The save file of the reminders that are on record. Ids must match exactly, and every change is saved at once.
class MobileNotificationsData : public PersistentDataHelper<MobileNotificationsData> {
public:
    static constexpr const char* kFileName = "MBData";

    void Init();
    DateTime InstallTime() const { return DateTime::FromBinary(_InstallTime); }
    void SetMigrated();
    void SetShownPushRequest();

    const std::vector<ScheduledNotificationData>& ScheduledNotifications() const { return _ScheduledNotifications; }
    const ScheduledNotificationData* GetScheduledNotification(std::string_view id) const;
    bool HasScheduledNotification(std::string_view id) const { return GetScheduledNotification(id) != nullptr; }
    // Replaces the entry of that id, if there is one.
    void AddScheduledNotification(const std::string& id, int internalId, DateTime date);
    void RemoveScheduleNotification(std::string_view id);
    void ClearScheduledNotifications();

    SPADES_RECORD(_ShownPushRequest, _Migrated, _InstallTime, _ScheduledNotifications, _Initialized)

private:
    bool _ShownPushRequest = false;
    bool _Migrated = false;
    std::int64_t _InstallTime = 0;
    std::vector<ScheduledNotificationData> _ScheduledNotifications;
    bool _Initialized = false;
};

} // namespace spades

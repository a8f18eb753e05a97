#pragma once

#include "platform/messaging/notification_service.h"

#include <vector>

namespace spades {

// A notification tray that lives inside the game's process. It delivers what is due once a second, and drops it
// instead when the settings withhold the permission.
class LocalNotificationService : public NotificationService {
public:
    struct Entry {
        PushNotification Notification;
        DateTime DeliveryTime;
    };

    void Initialize(const NotificationChannel& channel) override { _Channel = channel; }
    Task<bool> RequestPermission() override;
    int Schedule(const PushNotification& notification, DateTime deliveryTime) override;
    void RemoveDisplayed(int id) override;
    void CancelAllScheduled() override { _Scheduled.clear(); }
    void CancelAllDisplayed() override { _Displayed.clear(); }
    void ClearBadge() override { _Badge = 0; }
    std::optional<PushNotification> LastOpened() const override { return _LastOpened; }

    const std::vector<Entry>& Scheduled() const { return _Scheduled; }
    const std::vector<PushNotification>& Displayed() const { return _Displayed; }
    int Badge() const { return _Badge; }
    // The player taps this notification.
    void Open(PushNotification notification);

private:
    Routine DeliverWhenDue();
    void Deliver(const PushNotification& notification);

    NotificationChannel _Channel;
    std::vector<Entry> _Scheduled;
    std::vector<PushNotification> _Displayed;
    std::optional<PushNotification> _LastOpened;
    RoutineSlot _Delivery;
    int _LastId = 0;
    int _Badge = 0;
};

} // namespace spades

/*
 * Keeps scheduled and displayed notifications in memory. Scheduling one starts a polling routine,
 * which moves due entries out of the list and passes them to the tray, the badge and the signal,
 * and which ends once nothing is scheduled.
 */
#include "platform/messaging/local_notification_service.h"

#include "engine/world.h"
#include "platform/device.h"

namespace spades {
namespace {

constexpr double kDeliveryIntervalSeconds = 1;

bool IsPermitted() {
    return World::Get<Device>().Settings().Messaging.NotificationsPermitted;
}

} // namespace

NotificationService& DeviceNotifications() {
    NotificationService* installed = World::Find<NotificationService>();
    return installed ? *installed : World::Install<NotificationService, LocalNotificationService>();
}

Task<bool> LocalNotificationService::RequestPermission() {
    co_await NextFrame();
    co_return IsPermitted();
}

int LocalNotificationService::Schedule(const PushNotification& notification, DateTime deliveryTime) {
    // Without an id of its own, the first notification gets 1 and the next 2.
    const int id = notification.ID ? *notification.ID : ++_LastId;
    // Scheduling an id again replaces the entry that still waits under it.
    std::erase_if(_Scheduled, [id](const Entry& entry) { return entry.Notification.ID == id; });
    _Scheduled.emplace_back(Entry{notification, deliveryTime}).Notification.ID = id;
    // One loop serves all entries. It may have ended since the last call, so each call offers to
    // start it.
    _Delivery.StartIfIdle(DeliverWhenDue());
    return id;
}

void LocalNotificationService::RemoveDisplayed(int id) {
    std::erase_if(_Displayed, [id](const PushNotification& displayed) { return displayed.ID == id; });
}

void LocalNotificationService::Open(PushNotification notification) {
    if (notification.ID)
        RemoveDisplayed(*notification.ID);
    _LastOpened = std::move(notification);
}

Routine LocalNotificationService::DeliverWhenDue() {
    while (!_Scheduled.empty()) {
        co_await WaitRealTime(kDeliveryIntervalSeconds);
        // The time is taken once, so that the erasing and the delivering below agree on what is
        // due.
        const auto isDue = [now = Time().LocalNow()](const Entry& entry) { return entry.DeliveryTime <= now; };
        // Handlers of OnReceived may schedule or cancel, which changes _Scheduled, so the loop
        // runs over a copy. Due entries are erased before the first handler runs; erased later,
        // one rescheduled under the same id could be lost.
        const std::vector<Entry> waiting = _Scheduled;
        std::erase_if(_Scheduled, isDue);
        for (const Entry& entry : waiting)
            if (isDue(entry) && IsPermitted())
                Deliver(entry.Notification);
    }
}

void LocalNotificationService::Deliver(const PushNotification& notification) {
    if (notification.ShowInForeground)
        _Displayed.push_back(notification);
    if (_Channel.Badge)
        _Badge = notification.BadgeNumber;
    OnReceived.Raise(notification);
}

} // namespace spades

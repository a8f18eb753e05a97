#pragma once

#include "foundation/singletons/scene_singleton.h"
#include "services/notifications/pending_notifications.h"

#include <list>

namespace spades {

// Flags.
enum class EOperatingMode {
    NoQueue = 0,
    // New notifications wait until the game loses focus.
    Queue = 1,
    // Coming back cancels all that are scheduled.
    ClearOnForegrounding = 2,
    // Those marked for it are then scheduled again.
    RescheduleAfterClearing = 4,
    QueueAndClear = 3,
    QueueClearAndReschedule = 7,
};

// Stands between the game and the device's notification service, and decides when notifications are handed over.
// Every operation on notifications throws until Init has been started.
class PushNotificationsManager : public SceneSingleton<PushNotificationsManager> {
public:
    static constexpr const char* kDefaultFilename = "notifications.bin";

    Routine Init(bool requestPermission);
    bool Initialized() const { return _Initialized; }

    void SetMode(EOperatingMode mode) { _Mode = mode; }
    // Numbers the badges by delivery time, unless a notification brings its own.
    void SetAutoBadging(bool autoBadging) { _AutoBadging = autoBadging; }
    void SetSerializer(std::unique_ptr<IPendingNotificationsSerializer> serializer) {
        _Serializer = std::move(serializer);
    }

    PushNotification CreateNotification() const;
    // The time is local. The entry lives until it leaves the pending list.
    PendingNotification& ScheduleNotification(PushNotification notification, DateTime deliveryTime);
    void CancelNotification(int notificationId);
    void CancelAllScheduledNotifications();
    void CancelAllNotifications();
    void DismissNotification(int notificationId);
    void DismissAllNotifications();
    // The one from which the player last opened the game.
    std::optional<PushNotification> GetLastNotification() const;
    Task<bool> RequestNotificationPermission();

    const std::list<PendingNotification>& PendingNotifications() const { return _Pending; }

    // While the game is in the foreground.
    Signal<const PendingNotification&> LocalNotificationDelivered;
    // Its time came while it still waited in the queue.
    Signal<const PendingNotification&> LocalNotificationExpired;

private:
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    NotificationService& Platform() const;
    bool Has(EOperatingMode flag) const;
    int NewId() const;
    void HandOverQueue();
    void SaveScheduled();
    void OnForegrounding();
    void OnNotificationReceived(const PushNotification& received);

    std::list<PendingNotification> _Pending;
    std::unique_ptr<IPendingNotificationsSerializer> _Serializer;
    EOperatingMode _Mode = EOperatingMode::QueueClearAndReschedule;
    bool _AutoBadging = false;
    bool _InForeground = true;
    bool _Initialized = false;
};

} // namespace spades

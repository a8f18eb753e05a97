#pragma once

#include "base/date_time.h"
#include "engine/signal.h"

#include <optional>
#include <string>

namespace spades {

// One notification, as the device knows it.
struct PushNotification {
    std::optional<int> ID;
    std::string Title;
    std::string Body;
    std::string SmallIcon;
    std::string LargeIcon;
    // Comes back to the game when the player opens it from the notification.
    std::string Data;
    int BadgeNumber = 0;
    // The name of a custom layout.
    std::string ContentView;
    bool ShowInForeground = true;
};

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool Badge = true;
    bool Sound = true;
};

// The device's service for notifications that the game schedules itself. Times are those of the local clock.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    virtual Task<bool> RequestPermission() = 0;

    // Gives the notification's id: its own if it has one, and a new one otherwise.
    virtual int Schedule(const PushNotification& notification, DateTime deliveryTime) = 0;
    virtual void RemoveDisplayed(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void ClearBadge() = 0;

    // The one from which the player last opened the game.
    virtual std::optional<PushNotification> LastOpened() const = 0;

    // For one that is delivered while the game runs.
    Signal<const PushNotification&> OnReceived;
};

// The world's notification service: the local stand-in unless another was installed.
NotificationService& DeviceNotifications();

} // namespace spades

#pragma once

#include "platform/messaging/notification_service.h"

#include <vector>

namespace spades {

struct PendingNotification {
    PushNotification Notification;
    // By the device's local clock.
    DateTime DeliveryTime;
    // Schedule it again after a return to the foreground has cleared it.
    bool Reschedule = false;
    // It has been handed to the device.
    bool Scheduled = false;
};

// Carries the notifications that are to be scheduled again from one run to the next.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const std::vector<PendingNotification>& notifications) = 0;
    virtual std::optional<std::vector<PendingNotification>> Deserialize() = 0;
};

// Keeps them in a little-endian binary file: a version byte, the count, and for each its id if it has one, title, body,
// data, badge and time. Failures are only logged, and a damaged file reads as nothing.
class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    explicit DefaultSerializer(std::string fileName) : _FileName(std::move(fileName)) {}

    void Serialize(const std::vector<PendingNotification>& notifications) override;
    std::optional<std::vector<PendingNotification>> Deserialize() override;

private:
    std::string _FileName;
};

} // namespace spades

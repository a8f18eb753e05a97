#pragma once

#include "foundation/singletons/scene_singleton.h"
#include "services/notifications/mobile_notifications_data.h"
#include "services/notifications/mobile_notifications_db.h"

namespace spades {

class GameState;

// The optional parts of a notification.
struct NotificationExtras {
    std::string SmallIcon;
    std::string LargeIcon;
    std::string CustomData;
};

// The game's own layer over the notification manager. Whenever the game goes to the background or quits it registers
// the reminders that apply, and when the player returns it notes which one brought them and drops those that are over.
class MobileNotificationsConsole : public SceneSingleton<MobileNotificationsConsole>, public IInitializableManager {
public:
    // It is initialised later, once the notification manager is.
    void Init() override;

    bool IsInitialized() const { return _IsInitialized; }
    static bool IsEnabled();
    static bool CanSendNotification();

    // Posts a notification and puts it on record; false when notifications may not be sent.
    bool ScheduleNotification(const std::string& id, std::string title, std::string text, TimeSpan delay,
                              NotificationExtras extras = {});
    bool ScheduleNotification(const std::string& id, LocalizationKeyEnum title, LocalizationKeyEnum text,
                              TimeSpan delay, NotificationExtras extras = {});
    // The device has no custom layouts, so this posts nothing: it only answers whether such a reminder may be sent.
    bool ScheduleNotification(std::string_view id, std::string_view customView, TimeSpan delay,
                              const NotificationExtras& extras = {}) const;

    void ProcessNotificationInitPayload(const std::string& payload);
    void CheckExpiredNotifications();
    void RegisterPushNotifications();

    const MobileNotificationsData& Data() const { return _Data; }
    const MobileNotificationsDB& Definitions() const { return _DB; }

    // Set by start-up: the game in progress, or null.
    std::function<const GameState*()> RunningGame;

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Routine WaitForManager();
    void OnPlayerReturned();
    bool MaySchedule() const { return _IsInitialized && IsEnabled() && CanSendNotification(); }

    MobileNotificationsDB _DB;
    MobileNotificationsData _Data;
    bool _IsInitialized = false;
    double _InitTime = 0;
};

} // namespace spades

/*
 * Ties reminders to the moments when the player leaves and returns. Init loads the records and
 * waits for the notification manager; until that is ready, nothing is scheduled and a return is
 * not handled. Leaving walks through the reminder table, and returning handles the opened
 * notification and then clears out old records. The record in _Data links a reminder's id to the
 * device's own notification id, which is what makes a later cancellation possible.
 */
#include "services/notifications/mobile_notifications_console.h"

#include "app/records/tamsel.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/flux/dispatcher.h"
#include "foundation/localization/localization.h"
#include "foundation/time/time_keeper.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/firebase_manager.h"
#include "services/notifications/push_notifications_manager.h"
#include "services/notifications/reminders.h"

namespace spades {
namespace {

// A pause this soon is the permission dialog, not the player leaving.
constexpr double kQuietSecondsAfterInit = 5;
constexpr const char* kLargeIcon = "icon_large";

bool AppStoreExists() {
    return Dispatcher::IsStoreRegistered(StoreIDs::Spades);
}

bool IsManagerReady() {
    // HasInstance comes first so that Instance() is not reached before the manager exists.
    return PushNotificationsManager::HasInstance() && PushNotificationsManager::Instance().Initialized();
}

} // namespace

void MobileNotificationsConsole::Init() {
    _Data = MobileNotificationsData::LoadOrReset(
        MobileNotificationsData::kFileName,
        AnalyticsManager::FailureReporter(
            "[MobileNotificationsConsole] Failed to load notifications data: {0} -> {1}"));
    // Has to follow the load, because it stamps the install time into the loaded data and saves
    // it.
    _Data.Init();
    // Without a readable asset the definitions are simply empty and start-up goes on.
    _DB = TryLoadData<MobileNotificationsDB>(DataConstants::GameBundle, "MobileNotificationsDB")
              .value_or(MobileNotificationsDB());
    StartRoutine(WaitForManager());
}

Routine MobileNotificationsConsole::WaitForManager() {
    co_await WaitUntil([] { return IsManagerReady(); });
    // The launch itself counts as a return. It is handled here because OnApplicationPause ignores
    // returns until _IsInitialized is set.
    OnPlayerReturned();
    FirebaseManager::Instance().SetupMessaging();
    _IsInitialized = true;
    _InitTime = Time().RealNow();
}

bool MobileNotificationsConsole::IsEnabled() {
    return Tamsel::AreNotificationEnabled();
}

bool MobileNotificationsConsole::CanSendNotification() {
    return AppStoreExists() && IsManagerReady() && Tamsel::CanSendNotification();
}

void MobileNotificationsConsole::OnApplicationPause(bool paused) {
    // Leaving needs no check here, since RegisterPushNotifications makes its own. A return does,
    // because OnPlayerReturned uses the manager without asking whether it exists.
    if (paused)
        RegisterPushNotifications();
    else if (_IsInitialized)
        OnPlayerReturned();
}

void MobileNotificationsConsole::OnApplicationQuit() {
    if (!AppStoreExists())
        return;
    // Clearing must come before registering. It drops every reminder that ends on return, whatever
    // its time, and in the other order would also hit those just put on record.
    CheckExpiredNotifications();
    RegisterPushNotifications();
}

void MobileNotificationsConsole::OnPlayerReturned() {
    if (const std::optional<PushNotification> opened = PushNotificationsManager::Instance().GetLastNotification())
        ProcessNotificationInitPayload(opened->Data);
    CheckExpiredNotifications();
}

void MobileNotificationsConsole::ProcessNotificationInitPayload(const std::string& payload) {
    if (payload.empty())
        return;
    // The payload is taken as a reminder's id. One that is not in the table logs no event, but its
    // record is removed all the same.
    if (const Reminder* reminder = FindReminder(payload))
        AnalyticsManager::LogEvent(reminder->Opened);
    _Data.RemoveScheduleNotification(payload);
}

void MobileNotificationsConsole::CheckExpiredNotifications() {
    if (!IsManagerReady())
        return;
    // Walks over a copy, because RemoveScheduleNotification erases from the very list that is
    // being read.
    for (const ScheduledNotificationData& entry : std::vector(_Data.ScheduledNotifications())) {
        const Reminder* reminder = FindReminder(entry.ID);
        // An entry set for 10:00 is dropped at 10:01, and at 09:00 only if its reminder ends on
        // return. An id that is no longer in the table is judged by its time alone.
        if (DateTime::FromBinary(entry.ScheduleTime) < TimeKeeper::UtcNow() || (reminder && reminder->EndsOnReturn)) {
            PushNotificationsManager::Instance().CancelNotification(entry.NativeID);
            _Data.RemoveScheduleNotification(entry.ID);
        }
    }
}

void MobileNotificationsConsole::RegisterPushNotifications() {
    // With start-up finished at second 12, a pause at 16 is ignored and one at 18 goes through.
    // Exactly 5 seconds still counts as quiet.
    if (Time().RealNow() - _InitTime <= kQuietSecondsAfterInit || !MaySchedule())
        return;
    try {
        // An unset callback is treated like no game, as calling an empty std::function would
        // throw.
        const GameState* game = RunningGame ? RunningGame() : nullptr;
        for (const Reminder& reminder : Reminders()) {
            // No delay means that the reminder does not apply at present.
            const std::optional<TimeSpan> delay = reminder.Delay(game);
            if (!delay)
                continue;
            _Data.RemoveScheduleNotification(reminder.Id);
            // These arguments select the overload for custom layouts, so true means that sending
            // is allowed and the layout has a name, not that an entry was added to the record.
            if (ScheduleNotification(reminder.Id, reminder.Layout, *delay, {.LargeIcon = kLargeIcon}))
                AnalyticsManager::LogEvent(reminder.Registered);
        }
    } catch (const std::exception& error) {
        // An error ends the loop, so the reminders after it are passed over this time, but it does
        // not disturb the pause or the quitting.
        AnalyticsManager::LogException(error);
    }
}

bool MobileNotificationsConsole::ScheduleNotification(const std::string& id, std::string title, std::string text,
                                                      TimeSpan delay, NotificationExtras extras) {
    if (!MaySchedule())
        return false;
    // One reading of the clock serves both times. At 18:00 UTC in a UTC+2 zone, a delay of 3 hours
    // gives the manager 23:00 local time and the record 21:00 UTC, which CheckExpiredNotifications
    // compares with UTC.
    const DateTime now = TimeKeeper::UtcNow();
    const PendingNotification& pending =
        PushNotificationsManager::Instance().ScheduleNotification({.Title = std::move(title),
                                                                   .Body = std::move(text),
                                                                   .SmallIcon = std::move(extras.SmallIcon),
                                                                   .LargeIcon = std::move(extras.LargeIcon),
                                                                   .Data = std::move(extras.CustomData)},
                                                                  now.ToLocalTime() + delay);
    _Data.AddScheduledNotification(id, pending.Notification.ID.value(), now + delay);
    return true;
}

bool MobileNotificationsConsole::ScheduleNotification(const std::string& id, LocalizationKeyEnum title,
                                                      LocalizationKeyEnum text, TimeSpan delay,
                                                      NotificationExtras extras) {
    // The texts are translated now, so a later change of language does not alter a notification
    // already posted.
    return ScheduleNotification(id, Localize(title), Localize(text), delay, std::move(extras));
}

bool MobileNotificationsConsole::ScheduleNotification(std::string_view /*id*/, std::string_view customView,
                                                      TimeSpan /*delay*/, const NotificationExtras& /*extras*/) const {
    return MaySchedule() && !customView.empty();
}

} // namespace spades

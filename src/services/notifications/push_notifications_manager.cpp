/*
 * Keeps the list of pending notifications and lets the mode's flags decide when they go to the
 * device. In queue mode new entries wait in _Pending, where Update announces those whose time
 * passes; losing focus hands the rest over and saves what has to survive. Coming back empties the
 * list and rebuilds it from the saved one. Init has to run first, since the device service is
 * reached through Platform(), which throws before that.
 */
#include "services/notifications/push_notifications_manager.h"

#include "base/encoding.h"
#include "base/error.h"
#include "base/log.h"
#include "foundation/time/time_keeper.h"
#include "platform/files.h"

#include <ranges>

namespace spades {
namespace {

// What is due sooner than this when the game leaves the foreground is not worth showing.
constexpr double kMinimumNotificationSeconds = 2;

DateTime LocalNow() {
    return TimeKeeper::UtcNow().ToLocalTime();
}

auto HasId(std::optional<int> id) {
    return [id](const PendingNotification& entry) { return entry.Notification.ID == id; };
}

} // namespace

Routine PushNotificationsManager::Init(bool requestPermission) {
    if (std::exchange(_Initialized, true))
        throw Error("NotificationsManager already initialized.");
    Log::Info("[MobileNotificationsManager] Initializing...");
    // The queue changes only in frames that run anyway; its next delivery is the one thing to wake for.
    UpdateOnlyWhenAwake();

    Platform().Initialize({.Id = "notifications", .Name = "Notifications", .Description = "Push Notifications"});
    Platform().OnReceived.Connect(*this,
                                  [this](const PushNotification& received) { OnNotificationReceived(received); });
    // Set before the wait for permission: a change of focus during that wait already saves and
    // loads through it.
    if (!_Serializer)
        _Serializer = std::make_unique<DefaultSerializer>(Files::InDataFolder(kDefaultFilename));
    if (requestPermission)
        co_await RequestNotificationPermission();
    OnForegrounding();
}

NotificationService& PushNotificationsManager::Platform() const {
    if (!_Initialized)
        throw Error("NotificationsManager not initialized. Must call Init() first.");
    return DeviceNotifications();
}

// Meant for one flag at a time: QueueAndClear is 3 and would pass with just one of its two bits
// set, while NoQueue, being 0, fails in every mode.
bool PushNotificationsManager::Has(EOperatingMode flag) const {
    return (static_cast<int>(_Mode) & static_cast<int>(flag)) != 0;
}

PushNotification PushNotificationsManager::CreateNotification() const {
    // Called for its check alone, so that this too throws before Init.
    Platform();
    return {};
}

// A hash of the time, stepped on where two notifications are made in the same instant.
int PushNotificationsManager::NewId() const {
    // The remainder keeps the id between 0 and 2147483646, so the cast cannot turn negative.
    const auto idOf = [](std::uint32_t hash) { return static_cast<int>(hash % std::numeric_limits<int>::max()); };
    std::uint32_t hash = Crc32(std::to_string(LocalNow().Ticks()));
    while (std::ranges::any_of(_Pending, HasId(idOf(hash))))
        ++hash;
    return idOf(hash);
}

// Without the queue the device gives the id at once; with it, NewId fills in a missing one, so the
// entry can be found by id while it waits. A std::list keeps its elements in place, so the
// returned reference outlasts other additions and removals.
PendingNotification& PushNotificationsManager::ScheduleNotification(PushNotification notification,
                                                                    DateTime deliveryTime) {
    NotificationService& platform = Platform();
    const bool queued = Has(EOperatingMode::Queue);
    if (!queued)
        notification.ID = platform.Schedule(notification, deliveryTime);
    else if (!notification.ID)
        notification.ID = NewId();
    return _Pending.emplace_back(PendingNotification{
        .Notification = std::move(notification), .DeliveryTime = deliveryTime, .Scheduled = !queued});
}

void PushNotificationsManager::CancelNotification(int notificationId) {
    DismissNotification(notificationId);
    _Pending.remove_if(HasId(notificationId));
}

void PushNotificationsManager::CancelAllScheduledNotifications() {
    Platform().CancelAllScheduled();
    _Pending.clear();
}

void PushNotificationsManager::CancelAllNotifications() {
    CancelAllScheduledNotifications();
    DismissAllNotifications();
}

void PushNotificationsManager::DismissNotification(int notificationId) {
    Platform().RemoveDisplayed(notificationId);
}

void PushNotificationsManager::DismissAllNotifications() {
    Platform().CancelAllDisplayed();
}

std::optional<PushNotification> PushNotificationsManager::GetLastNotification() const {
    return Platform().LastOpened();
}

Task<bool> PushNotificationsManager::RequestNotificationPermission() {
    return Platform().RequestPermission();
}

void PushNotificationsManager::Update() {
    if (_Pending.empty() || !Has(EOperatingMode::Queue))
        return;
    // They leave the list before anyone hears of it, since a listener may schedule or cancel others.
    const auto hasExpired = [now = LocalNow()](const PendingNotification& entry) { return entry.DeliveryTime < now; };
    // One reading of the clock serves both the copy and the removal; with two, an entry falling
    // due in between would vanish unannounced.
    std::vector<PendingNotification> expired;
    std::copy_if(_Pending.rbegin(), _Pending.rend(), std::back_inserter(expired), hasExpired);
    _Pending.remove_if(hasExpired);
    for (const PendingNotification& entry : expired)
        LocalNotificationExpired.Raise(entry);
    if (!_Pending.empty()) {
        // Looked up after the signals, whose listeners may have changed the list. The extra
        // millisecond is there because an entry expires when its time is before now, not equal to
        // it.
        const auto next = std::ranges::min(_Pending, {}, &PendingNotification::DeliveryTime).DeliveryTime;
        World::Current().WakeIn((next - LocalNow()).TotalSeconds() + 0.001);
    }
}

void PushNotificationsManager::OnApplicationFocus(bool focused) {
    if (!_Initialized)
        return;
    _InForeground = focused;
    if (focused)
        return OnForegrounding();
    // The handover comes first because SaveScheduled keeps just the entries marked as scheduled.
    if (Has(EOperatingMode::Queue))
        HandOverQueue();
    SaveScheduled();
}

void PushNotificationsManager::HandOverQueue() {
    const DateTime earliest = LocalNow().AddSeconds(kMinimumNotificationSeconds);
    _Pending.remove_if(
        [&](const PendingNotification& entry) { return !entry.Scheduled && entry.DeliveryTime < earliest; });

    // One entry that brings its own badge turns the numbering off for all.
    const auto hasBadge = [](const PendingNotification& entry) { return entry.Notification.BadgeNumber != 0; };
    const bool numberBadges = _AutoBadging && std::ranges::none_of(_Pending, hasBadge);
    if (numberBadges)
        _Pending.sort([](const auto& first, const auto& second) { return first.DeliveryTime < second.DeliveryTime; });

    // Counting down from the latest gives three waiting entries the badges 3, 2 and 1, so the
    // earliest shows 1.
    int badge = static_cast<int>(std::ranges::count(_Pending, false, &PendingNotification::Scheduled));
    for (auto latest = _Pending.rbegin(); latest != _Pending.rend(); ++latest) {
        PendingNotification& entry = *latest;
        if (std::exchange(entry.Scheduled, true))
            continue;
        // The number goes on a copy: on the entry itself it would be saved, and would pass for the
        // notification's own badge at a later handover.
        PushNotification forDevice = entry.Notification;
        if (numberBadges)
            forDevice.BadgeNumber = badge--;
        entry.Notification.ID = Platform().Schedule(forDevice, entry.DeliveryTime);
    }
}

// With QueueClearAndReschedule the scheduled entries marked Reschedule are kept; with
// QueueAndClear none are, and an empty list replaces what was saved before.
void PushNotificationsManager::SaveScheduled() {
    std::vector<PendingNotification> kept;
    for (const PendingNotification& entry : _Pending) {
        const bool comesBack = entry.Reschedule && Has(EOperatingMode::RescheduleAfterClearing);
        if (entry.Scheduled && (comesBack || !Has(EOperatingMode::ClearOnForegrounding)))
            kept.push_back(entry);
    }
    _Serializer->Serialize(kept);
}

// The saved list, not the old one in memory, decides what is pending from here on. Cancelling must
// precede the loop, or it would take away what the loop has just scheduled.
void PushNotificationsManager::OnForegrounding() {
    _Pending.clear();
    Platform().ClearBadge();
    const bool clears = Has(EOperatingMode::ClearOnForegrounding);
    if (clears)
        Platform().CancelAllScheduled();

    for (const PendingNotification& entry : _Serializer->Deserialize().value_or(std::vector<PendingNotification>())) {
        if (entry.DeliveryTime <= LocalNow())
            continue;
        if (!clears)
            _Pending.push_back(entry);
        else if (Has(EOperatingMode::RescheduleAfterClearing))
            ScheduleNotification(entry.Notification, entry.DeliveryTime).Reschedule = true;
    }
}

void PushNotificationsManager::OnNotificationReceived(const PushNotification& received) {
    const auto entry = std::ranges::find_if(_Pending, HasId(received.ID));
    if (!_InForeground || entry == _Pending.end())
        return;
    // Moved out and erased before the signal, so that a listener may change the list.
    const PendingNotification delivered = std::move(*entry);
    _Pending.erase(entry);
    LocalNotificationDelivered.Raise(delivered);
}

} // namespace spades

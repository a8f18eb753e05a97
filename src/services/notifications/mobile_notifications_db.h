#pragma once

#include "base/udictionary.h"
#include "foundation/localization/localization_keys.h"

namespace spades {

SPADES_ENUM(EMobileNotificationType, GameInProgressReminder, DailyWheelIsAvailable, UserCheckLeaderboard,
            UserCheckMissions, UserPlayMoreGames);

// The definition of one kind of notification. Of the conditions, each kind gives only its own.
struct AMobileNotification {
    std::string ID;
    EMobileNotificationType _Type = EMobileNotificationType::GameInProgressReminder;
    bool Enabled = true;
    LocalizationKeyEnum Title = LocalizationKeyEnum::SPADES_NOTIFICATION_TITLE;
    LocalizationKeyEnum Text = LocalizationKeyEnum::SPADES_NOTIFICATION_MESSAGE;
    std::string SmallIcon;
    std::string LargeIcon;
    int FireTimeSecs = 0;
    std::string Payload;

    int _MinCardsPlayed = 0;
    int _SecondFireTimeSeconds = 0;
    int _DailyRepeatInterval = 0;
    int _DayOfTheWeek = 0;
    // In hours.
    double _ScheduledTime = 0;
    int _MinOpens = 0;
    int _RequiredOpens = 0;
    int _RequiredSessions = 0;
    int _RequiredCompleteMissions = 0;
    int _SendAtGamesPlayed = 0;

    SPADES_RECORD(ID, _Type, Enabled, Title, Text, SmallIcon, LargeIcon, FireTimeSecs, Payload, _MinCardsPlayed,
                  _SecondFireTimeSeconds, _DailyRepeatInterval, _DayOfTheWeek, _ScheduledTime, _MinOpens,
                  _RequiredOpens, _RequiredSessions, _RequiredCompleteMissions, _SendAtGamesPlayed)
};

// The asset "MobileNotificationsDB". The reminders have their own table and do not read it.
struct MobileNotificationsDB {
    // Null when there is no such definition.
    const AMobileNotification* GetNotification(std::string_view id) const { return Notifications.Find(id); }
    const AMobileNotification* GetNotification(EMobileNotificationType type) const {
        return GetNotification(ToString(type));
    }

    UDictionary<std::string, AMobileNotification> Notifications;
    SPADES_RECORD(Notifications)
};

} // namespace spades

#pragma once

#include "base/date_time.h"
#include "services/analytics/analytics_ids.h"

#include <span>

namespace spades {

class GameState;

// One reason to call the player back to the game.
struct Reminder {
    std::string_view Id;
    std::string_view Layout;
    AnalyticsEvent Registered;
    AnalyticsEvent Opened;
    // How long from now it should appear; nothing when it does not apply to this player. The game may be null.
    std::optional<TimeSpan> (*Delay)(const GameState* runningGame);
    // Most have done their work once the player is back, whatever brought them.
    bool EndsOnReturn = true;
};

// In the order in which they are registered.
std::span<const Reminder> Reminders();

// Whatever the letter case; null for any other text.
const Reminder* FindReminder(std::string_view id);

} // namespace spades

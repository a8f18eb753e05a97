#pragma once

namespace spades {

struct OnBadgeReadyEvent {};

// The newly won badge has flown into the collection.
struct OnBadgeClaimedEvent {};

// A new week has begun while the application was running.
struct OnWeeklyTimerOverEvent {};

} // namespace spades

#pragma once

namespace spades {

// The progress of the day's goals has changed and been saved.
struct GoalsUpdatedEvent {};

// The goals screen has paid out everything that was due.
struct GoalSCollectedEvent {};

} // namespace spades

#pragma once

#include "base/seeded_random.h"
#include "progression/goals/goal.h"

#include <span>

namespace spades {

inline constexpr int kGoalsPerDay = 3;

// Every goal that a day can bring, in the order of their ids, with counts and parameters freshly drawn.
std::vector<AGoal> CreateGoalTemplates(SeededRandom& random, bool winScoreHigh);

// The gentle start that every new player gets.
std::vector<AGoal> FirstSessionGoals();

// A new day's goals, none of which was among yesterday's.
std::vector<AGoal> DrawDailyGoals(std::span<const AGoal> templates, std::span<const AGoal> yesterday,
                                  SeededRandom& random);

// The score that a kind of goal asks for when that follows the winning-score setting.
std::optional<int> ScoreTargetOf(EGoalKind kind, bool winScoreHigh);

} // namespace spades

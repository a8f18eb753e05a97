#pragma once

#include "foundation/singletons/scene_singleton.h"
#include "progression/goals/goal.h"
#include "progression/goals/goals_data.h"

namespace spades {

// Gives the player three goals a day, advances them from the running game, and pays experience for each one collected
// and a bonus for all three. The day changes at 00:00 UTC, whatever state the goals are in. Every change is saved at
// once.
class GoalsManager : public SceneSingleton<GoalsManager> {
public:
    static constexpr double CheckInterval = 0.1;

    // In display order.
    const std::vector<AGoal>& CurrentGoals() const { return _CurrentGoals; }
    // In the order of their ids. They keep the values drawn at the start of the run.
    const std::vector<AGoal>& TemplateGoals() const { return _TemplateGoals; }

    bool CollectedBonus() const { return _Data._CollectedBonus; }
    bool OpenedGoalsToday() const { return _Data._OpenedGoalsToday; }
    int TotalCompletedMissions() const { return _Data._TotalCompletedMissions; }
    int GetUncollectedGoalsCount() const;
    bool AreAllGoalsCollected() const;
    bool IsBonusDue() const;

    // The game's hooks.
    void OnUpdateGoals(const GameState& game, EGoalUpdateTrigger trigger);
    void OnRecheckGoalsBoundedBySingleRoundEnd();
    // After the winning-score setting has changed.
    void UpdateScoreMissions();

    // These two pay only what is due.
    void CollectGoal(int id);
    void CollectBonus();
    void SetOpenedGoalsToday();

    void Debug_SetGoalCompleted(int index);
    void Debug_GenerateGoals(const AGoal& first, const AGoal& second, const AGoal& third);

private:
    bool PersistOnLoad() const override { return false; }
    void Initialize() override;

    Routine CheckNewDay();
    void GenerateGoals();
    void BeginDay(std::vector<AGoal> goals);
    void SaveData();

    GoalsData _Data;
    std::vector<AGoal> _TemplateGoals;
    std::vector<AGoal> _CurrentGoals;
};

} // namespace spades

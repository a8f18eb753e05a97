#pragma once

#include "engine/component.h"
#include "progression/goals/goal.h"

namespace spades {

// One row of the goals screen. It shows the goal as it stood when it was set.
class UIGoalElement : public Component {
public:
    void SetGoal(const AGoal& goal);
    // Springs the check mark, as the goal is collected.
    void PlayAnimationActivating();
    // Has the reward's label laid out anew, by hiding it for a moment.
    void FixTextIssue() { _FixHandle.Replace(BlinkReward()); }

    const std::optional<AGoal>& Goal() const { return _Goal; }
    const Node& StarSource() const { return _StarSource; }

private:
    void OnDisable() override;
    Routine BlinkReward();

    Label _GoalTitleTxt = Part("Task");
    Label _GoalProgressTxt = Part("Count");
    Label _GoalRewardTxt = Part("Amount");
    Label _GoalRewardStateTxt = Part("State");
    Animator _GoalProgressAnim = Self();
    ClipPlayer _GoalCheckAnim = Part("Check");
    Node _StarSource = Part("StarSource");
    Node _RewardTxt = Part("Reward");

    std::optional<AGoal> _Goal;
    RoutineSlot _FixHandle;
};

} // namespace spades

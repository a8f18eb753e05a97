/*
 * Draws a goal into its row and keeps a copy, which stays as it is until SetGoal is called again.
 * PlayAnimationActivating changes only what is seen, not the copy.
 */
#include "progression/goals/widgets/ui_goal_element.h"

#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"

namespace spades {
namespace {

constexpr double kBlinkSeconds = 0.05;

} // namespace

void UIGoalElement::SetGoal(const AGoal& goal) {
    _Goal = goal;
    _GoalProgressAnim.SetFloat("Progress", goal.Progress());
    _GoalProgressTxt.SetText(Format("{0} / {1}", goal.CurrentCount(), goal.RequiredCount()));
    _GoalRewardTxt.SetText(Tamsel::GameSetup()->xp_goal);
    SetLocalizedTextLiteral(_GoalTitleTxt, goal.GetDescriptionText());
    _GoalCheckAnim.Play(goal.Collected() ? "Ani_CheckActivated" : "Ani_CheckDeactivated");
    SetLocalizedText(_GoalRewardStateTxt, goal.Collected() ? Text::EARNED : Text::REWARD);
}

void UIGoalElement::PlayAnimationActivating() {
    _GoalCheckAnim.Play("Ani_CheckActivating");
    SetLocalizedText(_GoalRewardStateTxt, Text::EARNED);
}

// The reward hides after 0.05 seconds and returns after another 0.05, so the whole blink takes
// about a tenth of a second.
Routine UIGoalElement::BlinkReward() {
    co_await Wait(kBlinkSeconds);
    _RewardTxt.Hide();
    co_await Wait(kBlinkSeconds);
    _RewardTxt.Show();
}

void UIGoalElement::OnDisable() {
    _FixHandle.Stop();
}

} // namespace spades

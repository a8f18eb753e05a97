/*
 * Fills the popup with the bonus from the game setup and a sample goal, one win out of two.
 */
#include "progression/goals/screens/ui_daily_goals_info_screen.h"

#include "app/records/tamsel.h"

namespace spades {

void UIDailyGoalsInfoScreen::Fill(const std::any&) {
    _BonusAmountTxt.SetText(Tamsel::GameSetup()->xp_bonus);
    _Example.SetGoal(AGoal(EGoalKind::GoalWinGames, {.CurrentCount = 1, .RequiredCount = 2}));
    _Example.FixTextIssue();
}

} // namespace spades

#pragma once

#include "progression/goals/widgets/ui_goal_element.h"
#include "progression/goals/widgets/ui_goals_test_handler.h"
#include "progression/levels/widgets/ui_xp_bar_renderer.h"
#include "ui/widgets/pausing_popup.h"

namespace spades {

// The day's three goals. Opening it collects the completed ones, one after the other, and then the bonus; the game
// stands still meanwhile. With a bool as its payload it is a stop on the way from a finished game to the menu.
class UIGoalsScreen : public APausingPopup {
public:
    UIGoalsScreen();

    void OnPop() override;
    void OnClose() override;

private:
    void Fill(const std::any& data) override;
    void OpenInfo();

    void ShowGoals();
    void ShowTimer(bool shown);
    void SetButtonsInteractable(bool interactable);
    Routine CountDown();

    Routine CollectWhatIsDue();
    Routine CollectGoal(UIGoalElement* row);
    Routine CollectBonus();
    void FlyStars(int xp, const Node& source);

    std::vector<UIGoalElement*> _GoalElements;
    Node _Steps = Part("Steps");
    std::vector<Node> _StepAnimations = Self().Parts("Step");
    ClipPlayer _BonusAnimation = Part("Bonus");
    Label _BonusAmount = Part("BonusAmount/Value");
    Node _StartSrc = Part("BonusSource");
    ClipPlayer _TimerAnimation = Part("Timer");
    Label _TimerInfoTxt = Part("TimeLeft");
    UIXPBarRenderer& _XpBarRenderer = Part("XpBar").Add<UIXPBarRenderer>();
    std::array<Button, 3> _Buttons{Part("Close"), Bind("Info", &UIGoalsScreen::OpenInfo),
                                   Bind("Continue", &UIGoalsScreen::OnClose)};
    UIGoalsTestHandler& _DebugPanel = Part("DebugPanel").Add<UIGoalsTestHandler>();
    Button _DebugBtn = Bind("DebugButton", [this] {
        _DebugPanel.Self().Show();
        _DebugPanel.Open();
    });

    bool _GameCompleted = false;
    size_t _CollectedSteps = 0;
    RoutineSlot _AnimationRoutine;
    RoutineSlot _EndsInHandle;
};

} // namespace spades

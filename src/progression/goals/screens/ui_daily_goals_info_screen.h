#pragma once

#include "progression/goals/widgets/ui_goal_element.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// Explains the daily goals and their rewards with an example.
class UIDailyGoalsInfoScreen : public AUIPopup {
private:
    void Fill(const std::any& data) override;

    Label _BonusAmountTxt = Part("BonusAmount/Value");
    UIGoalElement& _Example = Part("Example").Add<UIGoalElement>();
    Button _Continue = Bind("Continue", &UIDailyGoalsInfoScreen::OnClose);
};

} // namespace spades

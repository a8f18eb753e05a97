#pragma once

#include "engine/component.h"
#include "progression/goals/goal_templates.h"

namespace spades {

class UIGoalsTestHandler;

// One template in the developer's picker, with a button for each of the day's slots, which count from 1.
class UIGoalTestCell : public Component {
public:
    UIGoalTestCell(const AGoal& goal, UIGoalsTestHandler& handler);

    const AGoal& Goal() const { return _Goal; }
    void Highlight(int slot);
    void Unselect(int slot);

private:
    AGoal _Goal;
    std::vector<Button> _SlotButtons;
};

// Lets a developer choose the day's three goals by hand.
class UIGoalsTestHandler : public Component {
public:
    UIGoalsTestHandler();

    void Open();
    void Close();
    void Select(UIGoalTestCell& cell, int slot);
    // Does nothing until every slot is filled.
    void GenerateGoals();

private:
    Node _Root = Part("Root");
    Node _GridContent = Part("Grid");
    std::vector<Node> _Cells;
    std::array<Ref<UIGoalTestCell>, kGoalsPerDay> _Chosen;
};

} // namespace spades

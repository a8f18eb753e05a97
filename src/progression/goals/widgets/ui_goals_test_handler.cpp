/*
 * Lets a developer assign a goal template to each slot of the day. The slot buttons of a cell call
 * the handler's Select, which keeps _Chosen and the button colours in step. Open builds the cells,
 * and GenerateGoals passes the choice to the manager and closes the panel.
 */
#include "progression/goals/widgets/ui_goals_test_handler.h"

#include "base/text.h"
#include "progression/goals/goals_manager.h"

namespace spades {
namespace {

constexpr Color kFree{1, 1, 1, 1};
constexpr Color kChosen{0, 1, 0, 1};

} // namespace

UIGoalTestCell::UIGoalTestCell(const AGoal& goal, UIGoalsTestHandler& handler) : _Goal(goal) {
    Label(Part("Description")).SetText(goal.GetDescriptionText());
    Label(Part("Identifier")).SetText(Format("Identifier: {0}", goal.Identifier()));
    for (int slot = 1; slot <= kGoalsPerDay; ++slot) {
        _SlotButtons.push_back(Bind(Format("Slot{0}", slot), [this, &handler, slot] { handler.Select(*this, slot); }));
        Unselect(slot);
    }
}

void UIGoalTestCell::Highlight(int slot) {
    for (const Button& button : _SlotButtons)
        button.Set("color", button == _SlotButtons.at(slot - 1) ? kChosen : kFree);
}

void UIGoalTestCell::Unselect(int slot) {
    _SlotButtons.at(slot - 1).Set("color", kFree);
}

UIGoalsTestHandler::UIGoalsTestHandler() {
    Bind("Cancel", &UIGoalsTestHandler::Close);
    Bind("Generate", &UIGoalsTestHandler::GenerateGoals);
}

void UIGoalsTestHandler::Open() {
    _Root.Show();
    // The cells live until Close, so opening again before that keeps the choice.
    if (!_Cells.empty())
        return;
    const GoalsManager& goals = GoalsManager::Instance();
    int slotsFilled = 0;
    for (const AGoal& goal : goals.TemplateGoals()) {
        auto& cell = _Cells.emplace_back(_GridContent.Spawn("cell")).Add<UIGoalTestCell>(goal, *this);
        // Slots fill in template order, not display order: current ids 7, 2, 5 preselect 2, 5, 7.
        if (slotsFilled < kGoalsPerDay && std::ranges::count(goals.CurrentGoals(), goal.Id(), &AGoal::Id) > 0)
            Select(cell, ++slotsFilled);
    }
}

void UIGoalsTestHandler::Close() {
    _Root.Hide();
    for (const Node& cell : _Cells)
        cell.Destroy();
    _Cells.clear();
    _Chosen = {};
}

void UIGoalsTestHandler::Select(UIGoalTestCell& cell, int slot) {
    // The old cell loses its colour before the new one is lit, so choosing the same cell twice
    // leaves it lit.
    if (const Ref<UIGoalTestCell> previous = std::exchange(_Chosen.at(slot - 1), cell))
        previous->Unselect(slot);
    cell.Highlight(slot);
}

void UIGoalsTestHandler::GenerateGoals() {
    const auto& [first, second, third] = _Chosen;
    if (!first || !second || !third)
        return;
    // Must come before Close, which destroys the cells that hold these goals.
    GoalsManager::Instance().Debug_GenerateGoals(first->Goal(), second->Goal(), third->Goal());
    Close();
}

} // namespace spades

#pragma once

#include "table/screens/results/ui_score_sheet.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

class GameStore;

// A popup around the score sheet. It tells its story first, and only then lets the player leave.
class AUIResultsPopup : public AUIPopup {
public:
    void OnPush(const std::any& data) override;
    void OnPop() override;

protected:
    // Throws when there is no game.
    static const GameStore& FinishedRoundStore();
    // What is shown between the push and the moment the buttons wake.
    virtual Routine Animate() { return _Sheet.AnimateScoring(); }

    UIScoreSheet& _Sheet = Part("ScoreSheet").Add<UIScoreSheet>();
    std::vector<Button> _CloseButtons;

private:
    Routine HoldButtons();

    RoutineSlot _Sequence;
};

} // namespace spades

#pragma once

#include "table/screens/results/aui_results_popup.h"

namespace spades {

// The score of a round that does not end the game. The next round waits for its button.
class UIRoundResultsScreen final : public AUIResultsPopup {
public:
    UIRoundResultsScreen();

    void NextRound();
    void OpenMenu();

private:
    void Fill(const std::any& data) override;

    Label _TitleTxt = Part("Title");
    Label _MsgTxt = Part("Message");
};

} // namespace spades

#pragma once

#include "ui/navigation/aui_screen.h"

namespace spades {

// Asks for a rating. Five stars lead to the game's store page, and fewer to a feedback e-mail. Leaving without a rating
// counts as one star, so that the player is not asked again.
class UIRateScreen : public AUIPopup {
public:
    UIRateScreen();

    void OnPop() override;

    // Anything but 0 to 5 is ignored.
    void SetRate(int rate);
    void OnSendRate();
    void OnSendFeedback();
    void NotNow();

private:
    void Fill(const std::any& data) override;
    void ShowFeedbackPanel(bool shown) const;

    Animator _RateAnimator = Part("Stars");
    Node _RatePanel = Part("RatePanel");
    Node _FeedbackPanel = Part("FeedbackPanel");
    Button _Submit = Bind("Submit", &UIRateScreen::OnSendRate);
    TextField _FeedbackInputText = Part("Feedback");
    int _CurrentRate = 0;
};

} // namespace spades

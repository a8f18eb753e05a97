#pragma once

#include "ui/navigation/aui_screen.h"

namespace spades {

// A few pages, read one after the other, above dots that fill up to the current one. Going on from the last closes it.
class AUICarouselScreen : public AUIPopup {
protected:
    virtual void OnStepShown(int /*step*/) {}

private:
    void Fill(const std::any& data) override;
    void AdvanceStep();
    void Reverse();
    void ShowStep();

    std::vector<Node> _Steps = Self().Parts("Step");
    std::vector<Node> _Dots = Self().Parts("Dot");
    Button _Continue = Bind("Continue", &AUICarouselScreen::AdvanceStep);
    Button _Reverse = Bind("Reverse", &AUICarouselScreen::Reverse);
    int _CurrentStep = -1;
};

// The rules of the game.
class UIHowToPlayScreen final : public AUICarouselScreen {
private:
    void OnStepShown(int step) override;

    Label _MsgTxt = Part("Message");
};

// How diamonds are earned and spent. Its pages hold their own texts.
class UIHowToEarnMoneyAdjustScreen final : public AUICarouselScreen {};

} // namespace spades

#pragma once

#include "ui/navigation/aui_screen.h"

namespace spades {

// Greets a new player, offers the rules and starts the first game. The template for players who came through a
// campaign also leads to the pages on earning diamonds. It has no close button, since there is nothing behind it.
class UIWelcomeScreen final : public AUIPopup {
public:
    UIWelcomeScreen();

    // Its buttons would show beneath a carousel's, so they fade while one is open.
    void OnFocus() override { FadePanel(1); }
    void OnFocusLost() override { FadePanel(0); }

private:
    void Fill(const std::any& data) override;
    void StartGame();
    void FadePanel(float alpha);

    Image _Background = Part("Background");
    Node _Panel = Part("Panel");
};

} // namespace spades

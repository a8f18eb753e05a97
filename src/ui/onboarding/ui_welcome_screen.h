#pragma once

#include "ui/navigation/aui_screen.h"

namespace spades {

// Greets a new player, offers the rules and starts the first game. The template for players who came through a
// campaign also leads to the pages on earning diamonds. It has no close button, since there is nothing behind it.
class UIWelcomeScreen final : public AUIPopup {
public:
    UIWelcomeScreen();

private:
    void Fill(const std::any& data) override;
    void StartGame();

    Image _Background = Part("Background");
};

} // namespace spades

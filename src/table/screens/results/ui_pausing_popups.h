#pragma once

#include "ui/navigation/aui_screen.h"

// The two popups that hold the game from their push until they have gone.
namespace spades {

class Game;

// How the game stands: both teams, with their totals.
class UIGameScoreScreen final : public AUIPopup {
public:
    UIGameScoreScreen();

private:
    void Fill(const std::any& data) override;
    void ShowScore(const Game& game);

    Label _OurScore = Part("Our/Score");
    Label _TheirScore = Part("Their/Score");
    Label _RulesTxt = Part("Message");
    Button _ContinueBtn = Bind("Continue", &UIGameScoreScreen::OnClose);
};

// Tells a player who has been away from an online game, and asks whether to go on with it.
class UIGameDisconnectScreen final : public AUIPopup {
public:
    UIGameDisconnectScreen();

    void Continue();
    void OpenMainMenu();
    void OnClose() override;

private:
    void Fill(const std::any& data) override;
    void Resume() const;

    Label _MessageTxt = Part("Message");
    Button _ContinueBtn = Bind("Continue", &UIGameDisconnectScreen::Continue);
    Button _MenuBtn = Bind("Menu", &UIGameDisconnectScreen::OpenMainMenu);
    bool _OpenedMainMenu = false;
};

} // namespace spades

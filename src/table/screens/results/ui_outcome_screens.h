#pragma once

#include "game/rules/game_options.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// The celebration of a won game. It needs no tap, and hands over to the end-of-game screen.
class UIVictoryScreen final : public AUIScreen {
public:
    static constexpr float AnimTime = 3.5f;

    void OnPush(const std::any& data) override;
    void OnPop() override;
    void OnClose() override;

private:
    Animator _Animator = Self();
    bool _HandedOver = false;
};

// A short notice of a lost game, which leads on to the leagues or to another game. Nothing opens it at present: a lost
// game goes straight to the end-of-game screen.
class UIDefeatScreen final : public AUIPopup {
public:
    static constexpr ScreenID Identity{"UIDefeatScreen"};

    void Continue();
    void OnClose() override;

private:
    void Fill(const std::any& data) override;

    Button _NextBtn = Bind("Continue", &UIDefeatScreen::Continue);
    Button _BgButton = Bind("Backdrop", &UIDefeatScreen::OnClose);
    EGameMode _GameMode = EGameMode::Relaxed;
};

} // namespace spades

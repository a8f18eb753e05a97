#pragma once

#include "game/rules/game_options.h"
#include "ui/navigation/aui_screen.h"
#include "ui/widgets/currency_bars.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {

// The menu over the running game, which is paused while it is open. It starts a new game in any mode, asking first
// when that forfeits one worth keeping, and leads to the weekly challenge, the wheel, the themes and the store.
class UIMainMenuScreen final : public AUIPopup {
public:
    UIMainMenuScreen();

    void OnPop() override;
    void OnFocus() override;

private:
    void Fill(const std::any& data) override;
    void ShowLevel();
    void ShowBalanceAndPrice();

    void PlayFreeGame(EGameMode mode);
    void PlayOnlineGame();
    void RequestGame(EGameMode mode);
    void AskForfeitGame(EGameMode mode);
    Routine StartGame(EGameMode mode);
    Routine PayForOnlineGame();

    Animator _BarAnimator = Part("XpBar");
    Label _LvlTxt = Part("Level");
    Label _XpTxt = Part("Xp");
    Label _RoundText = Part("Rounds");
    Node _CoinsGiftTarget = Part("OnlineCoins/Picture");
    Label _CoinsCostAmtTxt = Part("OnlineCoins/Value");
    Button _CloseBtn = Part("Close");
    UIDiamondsBarRenderer& _DiamondsRenderer = Part("Diamonds").Add<UIDiamondsBarRenderer>();
    UIResourceAnimation _Payment;
    RoutineSlot _StartGameHandle;
};

} // namespace spades

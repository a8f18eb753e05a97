#pragma once

#include "game/rules/game_options.h"
#include "table/screens/results/aui_results_popup.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {

class UIDiamondsBarRenderer;
class UIWeeklyBarRenderer;
class UIXPBarRenderer;

// Closes every game with the last round's score. A win goes on to its rewards, one after the other: the step towards
// the week's badge, the diamonds, which the app store has paid already, and the experience, which is granted here. A
// winner may watch an advert for more diamonds.
class UIEndScoreScreen final : public AUIResultsPopup {
public:
    enum class OpenMode { Normal, Bags, Weekly };

    UIEndScoreScreen();

    void OnPop() override;
    void OnClose() override;
    void OnFocus() override;

private:
    void Fill(const std::any& data) override;

    OpenMode FindOpenMode(const GameStore& store) const;
    void ShowRewards(EGameMode mode);
    void ShowWeeklyBar();

    Routine Animate() override;
    Routine AnimateWeeklyProgress();
    Routine AnimateDiamonds();
    Routine AnimateXP();
    void FlyDiamonds(const Node& source, int amount);

    void OnRewardedReceived();
    Routine RenderAdCoins();

    Node _DefeatedStatContainer = Part("Defeated");
    Node _RewardsContainer = Part("Rewards");
    Node _TierStatContainer = Part("LeagueReward");
    Label _CoinsAmtTxt = Part("DiamondsReward/Amount");
    Label _XpAmtTxt = Part("XpReward/Amount");
    Label _TierPointsAmtTxt = Part("LeagueReward/Amount");
    Node _CoinsSrc = Part("DiamondsReward/Picture");
    Node _XpSrc = Part("XpReward/Picture");
    Node _CoinsAdSrc = Part("AdOffer");
    Node _AdButton = Part("WatchAd");
    Label _CoinsAdRewardTxt = Part("WatchAd/Value");
    Node _OnlineInfo = Part("OnlineInfo");
    Label _OnlineCostTxt = Part("OnlineInfo/Value");
    Button _NextBtn = Bind("Continue", &UIEndScoreScreen::OnClose);
    Node _DiamondsContainer = Part("DiamondsSlot");
    UIDiamondsBarRenderer& _DiamondsRenderer;
    UIXPBarRenderer& _XpBar;
    UIWeeklyBarRenderer& _WeeklyBar;

    OpenMode _OpenMode = OpenMode::Normal;
    bool _Victory = false;
    bool _Closing = false;
    int _DiamondsWon = 0;
    UIResourceAnimation _DiamondAnim;
    RoutineSlot _RenderAdCoinsHandle;
};

} // namespace spades

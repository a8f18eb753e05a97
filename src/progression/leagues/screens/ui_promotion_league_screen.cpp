/*
 * Shows the new league and its prize, pauses, then takes the owed prize from LeaguesManager and
 * flies it to the experience bar while the buttons are disabled. Popping the screen stops that
 * routine first and then has LeaguesManager pay, which covers a player who leaves during the
 * pause.
 */
#include "progression/leagues/screens/ui_promotion_league_screen.h"

#include "foundation/localization/localization.h"
#include "progression/leagues/leagues_manager.h"

namespace spades {
namespace {

constexpr double kPauseBeforePrize = 1.5;

} // namespace

void UIPromotionLeagueScreen::Fill(const std::any& data) {
    const auto* payload = std::any_cast<UIPromotionData>(&data);
    const UIPromotionData promotion = payload ? *payload : UIPromotionData{};
    _Crest.Show(promotion.NewLeague);
    _PrizeTxt.SetText(Format("+{0} {1}", promotion.Prize, Localize(Text::XP)));
    _XpBar.ShowXP();
    _AwardXpRoutine.Replace(AwardXp());
}

void UIPromotionLeagueScreen::OnPop() {
    _AwardXpRoutine.Stop();
    LeaguesManager::PayPromotionPrize();
    AUIPopup::OnPop();
}

Routine UIPromotionLeagueScreen::AwardXp() {
    co_await Wait(kPauseBeforePrize);
    // The amount granted is what LeaguesManager owes at this moment; the payload's figure only
    // feeds the label.
    _XpBar.PlayAndAddXPAnimation(LeaguesManager::TakePromotionPrize(), _Crest.Badge(), Layer() + 1);
    SetButtonsInteractable(false);
    co_await WaitWhile([this] { return _XpBar.IsAnimating(); });
    SetButtonsInteractable(true);
}

void UIPromotionLeagueScreen::SetButtonsInteractable(bool interactable) {
    for (const Button& button : _Buttons)
        button.SetInteractable(interactable);
}

} // namespace spades

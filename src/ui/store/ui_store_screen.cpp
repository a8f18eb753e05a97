/*
 * Shows the store and animates each change of balance. An advert's callback pays through an event
 * and then shows the change; a purchase arrives in Refresh as an event once it is made. Both end
 * in Purse::ShowChange, which sends icons flying and counts the bar from the old balance to the
 * new. Each purse has its own flight and routine, so diamonds and wands can move at once, and
 * Settle brings a purse back to its true balance.
 */
#include "ui/store/ui_store_screen.h"

#include "ads/widgets/rewarded_ad_button.h"
#include "app/records/tamsel.h"
#include "platform/unicode.h"
#include "services/analytics/analytics_manager.h"
#include "ui/store/ad_prizes.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {
namespace {

constexpr int kMaxIcons = 30;
constexpr float kLargeIcons = 0.8f;
constexpr float kSmallIcons = 0.2f;
constexpr double kBeforeCountSeconds = 0.5;
constexpr float kCountSeconds = 1;
constexpr double kAfterLandingSeconds = 0.5;

// Logs the advert as well as paying. As a plain function, it also serves when the screen has gone.
void GrantDiamonds() {
    AnalyticsManager::LogEvent(AnalyticsEvent::WatchAdStore);
    AdPrizes::GrantDiamonds();
}

void GrantWands() {
    AnalyticsManager::LogEvent(AnalyticsEvent::WatchAdWandsStore);
    AdPrizes::GrantWands();
}

} // namespace

UIStoreScreen::UIStoreScreen() {
    for (const Node& row : Self().PartsWithProperty("productId"))
        _InGameWandElements.push_back(&row.Add<UIStoreWandPackInGameElement>());

    BindAdvert(_Diamonds, ERewardedPlacement::StoreDiamonds, GrantDiamonds, [this] {
        _Diamonds.ShowChange(AdPrizes::Diamonds(), Part("DiamondsAd/PrizeSource"), Part("Diamonds/Landing"), kMaxIcons,
                             kSmallIcons);
        // This comes second, because the purse's ShowChange settles first and would hide the bar's
        // change again.
        _Diamonds.Bar.ShowChange(AdPrizes::Diamonds());
    });
    BindAdvert(_Wands, ERewardedPlacement::StoreWands, GrantWands, [this] {
        _Wands.ShowChange(AdPrizes::Wands(), Part("WandsAd/Picture"), _Wands.Bar.Source(), kMaxIcons, kLargeIcons);
    });
}

void UIStoreScreen::BindAdvert(Purse& purse, ERewardedPlacement placement, void (*grant)(),
                               std::function<void()> show) {
    // Paid before it is shown, since ShowChange works back from a balance that includes the prize.
    auto& button = purse.AdRow.Part("WatchAd").Add<RewardedAdButton>(placement, [grant, show = std::move(show)] {
        grant();
        show();
    });
    button.RewardWhenGone = grant;
    // A change still running from before is finished as soon as the player taps for another
    // advert.
    button.OnTapped.Connect(*this, [&purse] { purse.Settle(); });
}

void UIStoreScreen::Fill(const std::any&) {
    ObserveAppStore();
    _Diamonds.Offer(AdPrizes::Diamonds(), Layer());
    _Wands.Offer(AdPrizes::Wands(), Layer());
    for (UIStoreWandPackInGameElement* row : _InGameWandElements)
        row->Show();
}

void UIStoreScreen::OnPop() {
    APausingPopup::OnPop();
    // Ends the routines and flights, which would otherwise run on after the screen is popped.
    _Diamonds.Settle();
    _Wands.Settle();
}

// Diamonds may have been earned on the screen that has just closed.
void UIStoreScreen::OnFocus() {
    _Diamonds.Settle();
}

void UIStoreScreen::Refresh(IFluxEvent event) {
    if (const auto* bought = event.As<UserBoughtConsumableInAppEvent>(); bought && bought->IsInGameProduct)
        ShowPurchase(bought->ProductID);
}

void UIStoreScreen::ShowPurchase(const std::string& productID) {
    const auto found =
        std::ranges::find_if(_InGameWandElements, [&](const auto* row) { return EqualsFolded(row->ID(), productID); });
    const RC_IAP_InApp* pack = Tamsel::GetStoreInGameProduct(productID);
    // Without a matching row or product there is nowhere to fly to or no amount to show. The
    // purchase itself is not affected.
    if (found == _InGameWandElements.end() || !pack)
        return;
    const UIStoreWandPackInGameElement& row = **found;
    // The cost is negative because diamonds leave: at a cost of 50 and a balance now of 150, the
    // bar counts from 150 - (-50) = 200 down to 150, with 30 icons.
    _Diamonds.ShowChange(-pack->diamonds_cost.quantity, _Diamonds.Bar.Source(), row.PricePoint(), kMaxIcons,
                         kLargeIcons);
    _Wands.ShowChange(pack->prize.quantity, row.WandSource(), Part("Wands/Landing"), MostFlyingIcons, kSmallIcons);
}

void UIStoreScreen::Purse::Offer(int adPrize, int screenLayer) {
    Bar.Show(screenLayer, EStoreButton::Hidden);
    // An advert that pays nothing is not offered.
    AdRow.SetActive(adPrize > 0);
    Label(AdRow.Part("Amount")).SetText("+" + std::to_string(adPrize));
}

void UIStoreScreen::Purse::Settle() {
    // The routine stops before the bar is set, so it cannot start another count over the true
    // balance.
    Render.Stop();
    Flight.Stop();
    Bar.ShowBalance();
    Bar.HideChange();
}

void UIStoreScreen::Purse::ShowChange(int amount, const Node& from, const Node& to, int maxIcons, float scale) {
    // An earlier change is cut short first, so two never run on one bar.
    Settle();
    Flight = UIResourceAnimation(from, to, std::min(std::abs(amount), maxIcons), Resource, Layers::AboveStore);
    Flight.Show({.Scale = scale});
    Render.Replace(CountFrom(Bar.Balance() - amount));
}

Routine UIStoreScreen::Purse::CountFrom(int before) {
    // The old amount goes up at once, so the bar does not give away the result before the icons
    // are on their way.
    Bar.SetAmount(before);
    co_await Wait(kBeforeCountSeconds);
    Bar.CountToBalance(before, kCountSeconds);
    // The count and the flight run side by side; the change stays visible until the flight is over
    // and a moment more.
    co_await WaitWhile([this] { return Flight.IsPlaying(); });
    co_await Wait(kAfterLandingSeconds);
    Bar.HideChange();
}

} // namespace spades

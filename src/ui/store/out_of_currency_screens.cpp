/*
 * Runs the exchange of an advert for currency. When the reward arrives, the shared base locks the
 * buttons, pays the prize and starts the derived screen's ShowReward, which flies the icons to the
 * bar, reports success and closes. Payment comes first, so the animation merely replays a change
 * that the balance already holds. The two screens differ in when they report and in what follows
 * the flight.
 */
#include "ui/store/out_of_currency_screens.h"

#include "ads/widgets/rewarded_ad_button.h"
#include "game/model/game_events.h"
#include "services/analytics/analytics_manager.h"
#include "ui/navigation/ui_manager.h"
#include "ui/store/ad_prizes.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {
namespace {

constexpr int kDiamondsLayer = 1021;
constexpr int kWandsLayer = 254;
constexpr float kCountSeconds = 0.8f;
constexpr double kBeforeWandsSeconds = 0.3;
constexpr double kRewardSeconds = 1.5;
constexpr float kWandDelay = 1;

} // namespace

AUIOutOfCurrencyScreen::AUIOutOfCurrencyScreen(ERewardedPlacement placement, AnalyticsEvent closedEvent,
                                               void (*grant)()) {
    // The exits are locked before the show begins, since leaving would pop the screen and cut the
    // routine off.
    const auto onRewardedReceived = [this, grant] {
        _WatchAdBtn.SetInteractable(false);
        SetExitsInteractable(false);
        grant();
        _RenderReward.StartIfIdle(ShowReward());
    };
    // A plain function that needs nothing of the screen, so it can pay after the screen has gone.
    // There is no animation then.
    _WatchAdBtn.Add<RewardedAdButton>(placement, onRewardedReceived).RewardWhenGone = grant;
    // Listeners that are already on the button go first, so that one tap logs the event and closes
    // once.
    Button(Part("Close")).RemoveListeners(*this);
    Bind("Close", [this, closedEvent] {
        AnalyticsManager::LogEvent(closedEvent);
        OnClose();
    });
}

void AUIOutOfCurrencyScreen::OnPop() {
    AUIPopup::OnPop();
    // Otherwise the routine could go on to close a screen that has already been popped.
    _RenderReward.Stop();
    _Flight.Stop();
}

void AUIOutOfCurrencyScreen::ReportSuccess() const {
    if (_OnSuccessAd)
        _OnSuccessAd();
}

Routine AUIOutOfCurrencyScreen::FlyPrize(ACurrencyBarRenderer& bar, int prize, int icons, EResourceType resource,
                                         int layer) {
    _Flight = UIResourceAnimation(_PrizeSource, bar.Source(), icons, resource, layer);
    _Flight.Show();
    // The prize is already in the balance, so the count starts below it: with a balance of 120 and
    // a prize of 20, it runs from 100 to 120.
    bar.CountToBalance(bar.Balance() - prize, kCountSeconds);
    co_await Wait(kRewardSeconds);
    // The pop that follows is dropped if another screen gets in ahead of it.
    SetExitsInteractable(true);
}

void AUIOutOfCurrencyScreen::SetExitsInteractable(bool interactable) {
    for (const char* name : {"Close", "Store", "OpenStore"})
        Button(Self().Find(name)).SetInteractable(interactable);
}

UINoCoinsScreen::UINoCoinsScreen()
    : AUIOutOfCurrencyScreen(ERewardedPlacement::NoCoins, AnalyticsEvent::WatchRewardNoCoinsClosed,
                             AdPrizes::GrantDiamonds) {}

void UINoCoinsScreen::Fill(const std::any& data) {
    Offer<UINoCoinsScreenData>(AdPrizes::Diamonds(), data);
    // The store cannot be opened a second time above itself.
    const bool inStore = UIManager::Instance().GetScreen(ScreenIDs::Store);
    _DiamondsRenderer.Show(Layer(), inStore ? EStoreButton::Hidden : EStoreButton::Shown);
}

// The balance may have changed on a screen that lay above this one.
void UINoCoinsScreen::OnFocus() {
    _DiamondsRenderer.ShowBalance();
}

Routine UINoCoinsScreen::ShowReward() {
    const int prize = AdPrizes::Diamonds();
    // Success is reported before the flight here, while the wands screen reports after it.
    ReportSuccess();
    co_await NextFrame();
    // A large prize is shown by at most MostFlyingIcons icons; the bar still counts the full
    // amount.
    co_await FlyPrize(_DiamondsRenderer, prize, std::min(prize, MostFlyingIcons), EResourceType::Diamond,
                      kDiamondsLayer);
    OnClose();
}

UINoMagicWandsScreen::UINoMagicWandsScreen()
    : AUIOutOfCurrencyScreen(ERewardedPlacement::NoWands, AnalyticsEvent::WatchRewardNoWandsClosed,
                             AdPrizes::GrantWands) {
    Bind("Store", &UINoMagicWandsScreen::OpenStore);
}

void UINoMagicWandsScreen::Fill(const std::any& data) {
    Offer<UINoMagicWandsScreenData>(AdPrizes::Wands(), data);
    _MagicWandsRenderer.Show(Layer(), EStoreButton::Hidden);
}

Routine UINoMagicWandsScreen::ShowReward() {
    const int prize = AdPrizes::Wands();
    co_await NextFrame();
    co_await Wait(kBeforeWandsSeconds);
    co_await FlyPrize(_MagicWandsRenderer, prize, prize, EResourceType::MagicWand, kWandsLayer);
    ReportSuccess();
    // Sent only if there is a wand to use, and with a delay, as this screen has yet to close.
    if (_MagicWandsRenderer.Balance() > 0)
        Dispatcher::Dispatch(PowerUpClickedEvent{EPowerUp::MagicWand, kWandDelay});
    OnClose();
}

void UINoMagicWandsScreen::OpenStore() {
    // Closed first, so the store does not open on top of this screen.
    OnClose();
    PushScreen(ScreenIDs::Store, Layers::Store);
}

} // namespace spades

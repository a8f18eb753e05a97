/*
 * Shows the shelves and plays the purchase, without changing the collection itself. Filling the
 * screen or an event about selection, purchase or user info reloads every shelf and jumps to the
 * selected avatar; regaining focus reloads without the jump. A purchase also starts a routine that
 * shows the price, flies diamonds to the avatar's cell, counts the balance down and finally
 * dispatches a selection event.
 */
#include "rewards/avatars/screens/ui_avatar_selection_screen.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/themes/themes_manager.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

constexpr float kBeforeFlight = 0.5f;
constexpr float kCountDown = 0.3f;
constexpr float kAfterCountDown = 1;

void OpenWheel() {
    PushScreen(ScreenIDs::FortuneWheel, Layers::FortuneWheel);
    if (Tamsel::IsAdjustCampaign().Value())
        AnalyticsManager::LogEvent(AnalyticsEvent::AdjustUserClickWheel);
}

} // namespace

UIAvatarSelectionScreen::UIAvatarSelectionScreen() {
    Bind("Wheel", OpenWheel);
}

void UIAvatarSelectionScreen::Fill(const std::any&) {
    if (const auto disc = ThemesManager::Instance().GetAvatarBGThemeAsset())
        Self().Set("disc", disc->Template);
    ShowSelection();
}

void UIAvatarSelectionScreen::OnFocus() {
    APickerScreen::OnFocus();
    // The wheel may have given an avatar.
    for (UIAvatarScroller* scroller : _Scrollers)
        scroller->Reload();
}

void UIAvatarSelectionScreen::Refresh(IFluxEvent event) {
    if (event.Is<SelectAvatarEvent, AvatarPurchasedEvent, UserInfoChangedEvent>())
        ShowSelection();
    // Comes after the shelves were read again, so the flight looks for its cell in their current
    // state. The avatar must be in the catalogue, as the lookup is not checked.
    if (const auto* purchase = event.As<AvatarPurchasedEvent>())
        _Purchase.StartIfIdle(ShowPurchase(*AvatarManager::Instance().GetAvatar(purchase->Avatar)));
}

void UIAvatarSelectionScreen::ShowSelection() {
    for (UIAvatarScroller* scroller : _Scrollers) {
        scroller->Reload();
        scroller->JumpToSelected();
    }
}

// Takes the avatar by value, because the routine goes on using it across several waits.
Routine UIAvatarSelectionScreen::ShowPurchase(Avatar avatar) {
    _Diamonds.ShowChange(-avatar.Cost);
    _Diamonds.ShowBalance();
    co_await Wait(kBeforeFlight);

    // The category's number is the index of its shelf: Normal is 0, Premium 1, Collectible 2. A
    // category without a shelf would make at() throw.
    const Node coinPoint = _Scrollers.at(static_cast<size_t>(avatar.Category))->CoinPointOf(avatar.ID);
    const UIResourceAnimation flight = FlyDiamonds(coinPoint, _Diamonds.Source(), MostFlyingIcons);
    co_await WaitWhile([&flight] { return flight.IsPlaying(); });
    // The price is added back to the balance for the count: a balance of 70 after a price of 30
    // passes 100.
    _Diamonds.CountToBalance(_Diamonds.Balance() + avatar.Cost, kCountDown);
    co_await Wait(kAfterCountDown);

    _Diamonds.HideChange();
    _Diamonds.ShowBalance();
    // A choice that the player has made in the meantime stands.
    if (AvatarManager::Instance().AvatarID() == avatar.ID)
        Dispatcher::Dispatch(SelectAvatarEvent{avatar.ID});
}

} // namespace spades

/*
 * Fills a store row from the product that _ID names, and on a tap either dispatches the purchase
 * or opens the screen for missing diamonds. Show has to run first, since it stores the cost that
 * BuyProduct compares with the balance.
 */
#include "ui/store/ui_store_wand_pack.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "engine/world.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

constexpr double kMinInteractionTime = 2;

// Shared by all rows, so that a hasty second tap buys nothing.
struct LastPackTap {
    // Negative, so that a tap at time 0 passes: 0 - (-2) is 2, which is not below 2.
    double Time = -kMinInteractionTime;
};

} // namespace

void UIStoreWandPackInGameElement::Show() {
    const RC_IAP_InApp* pack = Tamsel::GetStoreInGameProduct(_ID);
    Self().SetActive(pack != nullptr);
    if (!pack)
        return;
    _DiamondsCost = pack->diamonds_cost.quantity;
    _PriceTxt.SetText(_DiamondsCost);
    _ResourceAmtTxt.SetText("+" + std::to_string(pack->prize.quantity));
}

void UIStoreWandPackInGameElement::BuyProduct() {
    double& lastTap = World::Get<LastPackTap>().Time;
    if (Time().Now() - lastTap < kMinInteractionTime)
        return;
    // Set ahead of the balance check, so a tap that only opens NoCoinsScreen starts the wait too.
    lastTap = Time().Now();
    if (Tamsel::Diamonds().Value() < _DiamondsCost)
        PushScreen(ScreenIDs::NoCoinsScreen, Layers::AboveStore);
    else
        Dispatcher::Dispatch(BuyInAppEvent{_ID});
}

} // namespace spades

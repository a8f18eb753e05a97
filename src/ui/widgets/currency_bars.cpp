/*
 * Shows a balance that each subclass reads through Balance, while the screen chooses whether the
 * number is set at once or counted up to.
 */
#include "ui/widgets/currency_bars.h"

#include "app/records/tamsel.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"
#include "ui/widgets/text_effects.h"

namespace spades {

void ACurrencyBarRenderer::Show(int screenLayer, EStoreButton storeButton) {
    ShowBalance();
    HideChange();
    Self().SetSortingOrder(screenLayer + 1);
    Layer = screenLayer + 2;
    _StoreBtn.SetActive(storeButton == EStoreButton::Shown);
}

void ACurrencyBarRenderer::SetAmount(int amount) {
    // A running count would otherwise write its next number over this one.
    StopIntText(_Text);
    _Text.SetText(amount);
}

Tween ACurrencyBarRenderer::CountToBalance(int from, float seconds) {
    // The balance is read once, here, so a change during the count is not followed.
    return AnimateIntText(_Text, from, Balance(), "", "", seconds);
}

void ACurrencyBarRenderer::ShowChange(int amount) {
    _AddAmountText.SetText((amount < 0 ? "" : "+") + std::to_string(amount));
    _AmountContainer.Show();
}

void ACurrencyBarRenderer::OpenStore() const {
    // Layer is still -1 if neither Show nor the screen has set it.
    PushScreen(ScreenIDs::Store, Layer == -1 ? Layers::Store : Layer);
}

int UIDiamondsBarRenderer::Balance() const {
    return Tamsel::Diamonds().Value();
}

int UIMagicWandsBarRenderer::Balance() const {
    return Tamsel::MagicWands().Value();
}

} // namespace spades

#include "ui/widgets/picker_screen.h"

namespace spades {
namespace {

constexpr FlightStyle kPurchaseFlight{.Scale = 0.5f};

} // namespace

void APickerScreen::OnPush(const std::any& data) {
    _Diamonds.Show(Layer(), EStoreButton::Shown);
    ObserveAppStore();
    APausingPopup::OnPush(data);
}

void APickerScreen::OnPop() {
    // Only the show is cut short: the app store has already charged, unlocked and selected.
    _Purchase.Stop();
    APausingPopup::OnPop();
}

void APickerScreen::OnFocus() {
    if (!_Purchase.IsRunning())
        _Diamonds.ShowBalance();
}

UIResourceAnimation APickerScreen::FlyDiamonds(const Node& from, const Node& to, int count) const {
    UIResourceAnimation flight(from, to, count, EResourceType::Diamond, Layer() + 1);
    flight.Show(kPurchaseFlight);
    return flight;
}

} // namespace spades

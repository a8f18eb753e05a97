#pragma once

#include "ui/widgets/currency_bars.h"
#include "ui/widgets/pausing_popup.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {

// The base of the screens on which looks are chosen and bought. It keeps the part "Diamonds" showing the balance,
// except while a purchase is being shown.
class APickerScreen : public APausingPopup {
public:
    using APausingPopup::APausingPopup;

    void OnPush(const std::any& data) override;
    void OnPop() override;
    // The store, the wheel or an advert may have changed the balance.
    void OnFocus() override;

protected:
    // Starts a purchase's flight of diamonds, unless either end is missing.
    UIResourceAnimation FlyDiamonds(const Node& from, const Node& to, int count) const;

    UIDiamondsBarRenderer& _Diamonds = Part("Diamonds").Add<UIDiamondsBarRenderer>();
    RoutineSlot _Purchase;
};

} // namespace spades

#pragma once

#include "ui/store/ui_store_wand_pack.h"
#include "ui/widgets/currency_bars.h"
#include "ui/widgets/pausing_popup.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {

enum class ERewardedPlacement;

// Sells packs of wands for diamonds, and pays diamonds or wands for rewarded adverts. The app store changes the
// balances; this screen asks for the changes and shows them. The game is paused while it is open.
class UIStoreScreen final : public APausingPopup {
public:
    UIStoreScreen();

    void Refresh(IFluxEvent event) override;
    void OnPop() override;
    void OnFocus() override;

private:
    // One currency's bar and advert, and the change that is being shown.
    struct Purse {
        EResourceType Resource;
        ACurrencyBarRenderer& Bar;
        Node AdRow;
        UIResourceAnimation Flight{};
        RoutineSlot Render{};

        void Offer(int adPrize, int screenLayer);
        // Cuts the change short.
        void Settle();
        // The balance has already changed by that amount.
        void ShowChange(int amount, const Node& from, const Node& to, int maxIcons, float scale);
        Routine CountFrom(int before);
    };

    void Fill(const std::any& data) override;
    void BindAdvert(Purse& purse, ERewardedPlacement placement, void (*grant)(), std::function<void()> show);
    void ShowPurchase(const std::string& productID);

    Purse _Diamonds{EResourceType::Diamond, Part("Diamonds").Add<UIDiamondsBarRenderer>(), Part("DiamondsAd")};
    Purse _Wands{EResourceType::MagicWand, Part("Wands").Add<UIMagicWandsBarRenderer>(), Part("WandsAd")};
    std::vector<UIStoreWandPackInGameElement*> _InGameWandElements;
};

} // namespace spades

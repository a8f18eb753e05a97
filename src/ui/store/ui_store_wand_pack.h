#pragma once

#include "engine/component.h"

namespace spades {

// A row of the store that sells one pack of wands for diamonds. Its template names the pack, and the row is hidden
// while the remote store does not list it.
class UIStoreWandPackInGameElement : public Component {
public:
    void Show();

    const std::string& ID() const { return _ID; }
    // Where the price lands, and where the wands start.
    const Node& PricePoint() const { return _PricePoint; }
    const Node& WandSource() const { return _WandSource; }

private:
    void BuyProduct();

    std::string _ID = Self().GetString("productId");
    Label _ResourceAmtTxt = Part("Amount");
    Label _PriceTxt = Part("Buy/Caption");
    Node _PricePoint = Part("Picture");
    Node _WandSource = Part("PrizeSource");
    Button _Buy = Bind("Buy", &UIStoreWandPackInGameElement::BuyProduct);
    int _DiamondsCost = 0;
};

} // namespace spades

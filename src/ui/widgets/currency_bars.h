#pragma once

#include "engine/component.h"

namespace spades {

enum class EStoreButton { Hidden, Shown };

// A balance, with a button that leads to the store. Its screen decides what it reads, so that the number can wait for
// the icons that fly to it.
//
//     UIDiamondsBarRenderer& _Diamonds = Part("Diamonds").Add<UIDiamondsBarRenderer>();
//     _Diamonds.Show(Layer(), EStoreButton::Shown);
class ACurrencyBarRenderer : public Component {
public:
    // Shows the balance and no change, one layer above its screen; the store opens one above that.
    void Show(int screenLayer, EStoreButton storeButton);
    // Each of these ends a count that is running.
    void ShowBalance() { SetAmount(Balance()); }
    void SetAmount(int amount);
    Tween CountToBalance(int from, float seconds);

    // "+20" or "-40", beside the bar.
    void ShowChange(int amount);
    void HideChange() { _AmountContainer.Hide(); }

    void OpenStore() const;
    virtual int Balance() const = 0;

    // Where icons land or start.
    const Node& Source() const { return _Source; }
    const Label& Text() const { return _Text; }
    const Button& StoreButton() const { return _StoreBtn; }

    // At which the store opens; by default the store's own.
    int Layer = -1;

private:
    Node _Source = Part("Source");
    Label _Text = Part("Balance");
    Node _AmountContainer = Part("Change");
    Label _AddAmountText = Part("ChangeAmount");
    Button _StoreBtn = Bind("OpenStore", [this] { OpenStore(); });
};

// For the kit's DiamondsBar.
class UIDiamondsBarRenderer final : public ACurrencyBarRenderer {
public:
    int Balance() const override;
};

// For the kit's WandsBar.
class UIMagicWandsBarRenderer final : public ACurrencyBarRenderer {
public:
    int Balance() const override;
};

} // namespace spades

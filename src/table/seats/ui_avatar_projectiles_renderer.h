#pragma once

#include "engine/component.h"
#include "engine/signal.h"
#include "game/rules/thrown_item.h"

namespace spades {

// The items of a throw bar, each a button named after its item, with its price in diamonds.
class UIAvatarProjectilesRenderer : public Component {
public:
    Signal<EThrowable> OnChosen;

private:
    void Awake() override;
};

} // namespace spades

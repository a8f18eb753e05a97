#pragma once

#include "engine/component.h"

namespace spades {

// Brings the kit's `Seats` to life: the four seat widgets, and the items that fly between them. They find the stores
// by themselves, so the screen that holds them has nothing to tell them.
class UISeatsRenderer : public Component {
private:
    void Awake() override;
};

} // namespace spades

#pragma once

#include "engine/signal.h"

namespace spades {

// Joins the developer gate to the tools it unlocks, which stand on a higher floor. There is one in the world.
struct DeveloperAccess {
    // Each time the right code is entered.
    Signal<> OnGranted;
};

} // namespace spades

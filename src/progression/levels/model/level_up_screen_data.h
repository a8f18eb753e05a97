#pragma once

#include <functional>

namespace spades {

// Without this payload the level-up popup stays until the player closes it.
struct LevelUpScreenData {
    bool OpenFromVictory = false;
    bool AutoClose = false;
    // Only with OpenFromVictory.
    std::function<void()> OnClose;
};

} // namespace spades

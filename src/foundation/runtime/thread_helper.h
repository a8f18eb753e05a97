#pragma once

#include "engine/world.h"

namespace spades::ThreadHelper {

// From any thread. The actions run in their order at the start of the next frame.
inline void RunOnMainThread(std::function<void()> action) {
    World::Current().Post(std::move(action));
}

} // namespace spades::ThreadHelper

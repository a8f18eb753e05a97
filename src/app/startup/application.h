#pragma once

#include "engine/world.h"
#include "platform/options.h"

namespace spades {

// One run of the game: its world, its device and its scenes. Start-up begins with the first frame.
class Application {
public:
    // Throws when the settings or the data folder cannot be used.
    Application(const Options& options, WorldOptions worldOptions);

    void Run() { _World.Run(); }
    // Whether start-up has ended and the splash is gone.
    static bool HasStarted();

private:
    World _World;
};

} // namespace spades

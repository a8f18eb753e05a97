#pragma once

#include "base/log.h"
#include "driver/temp_folder.h"
#include "engine/world.h"
#include "platform/device.h"

#include <gmock/gmock.h>

namespace spades {

// Runs the frames that a window asleep until each is needed would run over that much time, and counts them.
inline int FramesOfASleepingWindow(double seconds) {
    World& world = World::Current();
    int frames = 0;
    for (const double end = Time().RealNow() + seconds; Time().RealNow() < end; ++frames) {
        Time().LengthenNextFrame(std::min(world.SecondsUntilNeeded(), end - Time().RealNow()));
        world.Step();
    }
    return frames;
}

// A test in a headless world with a device on a temporary data folder, but without the application.
class WorldTest : public testing::Test {
protected:
    WorldTest() {
        Log::SetQuiet(true);
        _Options.DataDir = _Folder.Path();
        Restart();
    }

    // Ends the world and makes a new one on the same data folder, at the same date and time.
    void Restart() {
        if (_World)
            _WorldOptions.VirtualStart = Time().UtcNow();
        _World.reset();
        _World.emplace(_WorldOptions);
        World::Install<Device>(_Options);
    }

    void Step() { _World->Step(); }
    void Advance(double seconds) { _World->Advance(seconds); }

    TempFolder _Folder;
    Options _Options;
    WorldOptions _WorldOptions;
    // Every warning and error logged so far.
    std::vector<std::string> _Complaints;

private:
    LogListener _Listener{[this](LogType type, std::string_view line) {
        if (type != LogType::Log)
            _Complaints.emplace_back(line);
    }};
    std::optional<World> _World;
};

} // namespace spades

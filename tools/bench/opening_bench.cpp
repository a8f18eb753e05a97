#include "bench/processor_time.h"
#include "driver/table_steps.h"
#include "ui/model/layers.h"
#include "ui/navigation/ui_manager.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace spades {
namespace {

// A sheet's opening, with some frames to spare.
constexpr int kFramesOfAnOpening = 18;

// One frame, computed and drawn in software at 540 by 960, in milliseconds of the processor.
double DrawnFrame() {
    const std::clock_t start = std::clock();
    World::Current().Step();
    Probe::ColorAt({});
    return MillisecondsSince(start);
}

// The frame in which a new player's welcome screen is first drawn, and the frames of start-up before it. Pictures are
// painted on other threads too, so the frame is also given in real time and in the main thread's time.
void WelcomeScreen(benchmark::State& state) {
    Log::SetQuiet(true);
    for (auto _ : state) {
        Driver app;
        app.Launch();
        double before = 0;
        int frames = 0;
        for (;; ++frames) {
            const std::clock_t start = std::clock();
            const double wall = WallMilliseconds(), main = ThreadMilliseconds();
            World::Current().Step();
            const double computed = MillisecondsSince(start);
            Probe::ColorAt({});
            if (app.IsShown("UIWelcomeScreen")) {
                state.counters["first_frame_ms"] = MillisecondsSince(start);
                state.counters["first_drawing_ms"] = MillisecondsSince(start) - computed;
                state.counters["first_frame_real_ms"] = WallMilliseconds() - wall;
                state.counters["first_frame_main_ms"] = ThreadMilliseconds() - main;
                break;
            }
            before += MillisecondsSince(start);
        }
        state.counters["startup_ms"] = before;
        state.counters["startup_frames"] = frames;
    }
}
BENCHMARK(WelcomeScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each frame of the main menu's opening over the table, the first time and again. The first frame makes the screen.
void SheetOpening(benchmark::State& state) {
    Log::SetQuiet(true);
    Driver app;
    TableSteps::StartAtFirstTurn(app);
    Probe::ColorAt({});
    for (auto _ : state) {
        for (const std::string time : {"first", "second"}) {
            UIManager::Instance().QueuePush(ScreenIDs::Menu, {}, Layers::AboveMenu);
            std::vector<double> frames;
            for (int frame = 0; frame < kFramesOfAnOpening; ++frame)
                frames.push_back(DrawnFrame());
            state.counters[time + "_frame_ms"] = frames.front();
            state.counters[time + "_rest_worst_ms"] = *std::ranges::max_element(frames.begin() + 1, frames.end());
            app.WaitForScreen(ScreenIDs::Menu);
            UIManager::Instance().QueuePopTo(ScreenIDs::Menu, true);
            app.WaitForScreen(ScreenIDs::Game);
            Probe::ColorAt({});
        }
    }
}
BENCHMARK(SheetOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spades

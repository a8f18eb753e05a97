#include "bench/processor_time.h"
#include "driver/table_steps.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace spades {
namespace {

constexpr int kFramesOfADeal = 110;

// Each frame of a game's first deal, computed and drawn at 540 by 960. It counts the processor's time, so that a busy
// machine does not show in the figures.
void DrawnFramesOfTheDeal(benchmark::State& state) {
    Log::SetQuiet(true);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        Driver app;
        TableSteps::SitDown(app);
        TableSteps::WaitForPhase(app, EGamePhase::Start);
        Probe::ColorAt({});
        TableSteps::WaitForPhase(app, EGamePhase::Deal);
        for (int frame = 0; frame < kFramesOfADeal; ++frame) {
            const std::clock_t start = std::clock();
            World::Current().Step();
            Probe::ColorAt({});
            milliseconds.push_back(MillisecondsSince(start));
        }
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(DrawnFramesOfTheDeal)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spades

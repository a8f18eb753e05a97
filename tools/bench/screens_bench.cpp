#include "bench/processor_time.h"
#include "driver/table_steps.h"
#include "progression/levels/level_manager.h"
#include "ui/model/layers.h"
#include "ui/navigation/ui_manager.h"

#include <benchmark/benchmark.h>

namespace spades {
namespace {

constexpr int kLevelWithEverything = 12;

// Those that can be opened over the table at any moment. The results need a finished round, the messages a text.
constexpr ScreenID kScreens[] = {ScreenIDs::Menu,
                                 ScreenIDs::Store,
                                 ScreenIDs::NoCoinsScreen,
                                 ScreenIDs::NoMagicWandsScreen,
                                 ScreenIDs::Settings,
                                 ScreenIDs::Language,
                                 ScreenIDs::Statistics,
                                 ScreenIDs::ProfileScreen,
                                 ScreenIDs::UserName,
                                 ScreenIDs::RateUs,
                                 ScreenIDs::HowToPlay,
                                 ScreenIDs::ScoreScreen,
                                 ScreenIDs::LevelUp,
                                 ScreenIDs::Themes,
                                 ScreenIDs::AvatarSelectionScreen,
                                 ScreenIDs::FortuneWheel,
                                 ScreenIDs::Goals,
                                 ScreenIDs::GoalsInfo,
                                 ScreenIDs::Leagues,
                                 ScreenIDs::LeaguesInfo,
                                 ScreenIDs::CountryScreen,
                                 ScreenIDs::WeeklyIntroScreen,
                                 ScreenIDs::WeeklyChallengeScreen,
                                 ScreenIDs::BadgesScreen};

// Counts the processor's time from the request to the end of that frame, and to its having been drawn.
void OpenAndClose(Driver& app, ScreenID screen, benchmark::State& state, const std::string& name) {
    Probe::ColorAt({});
    const std::clock_t start = std::clock();
    UIManager::Instance().QueuePush(screen, {}, Layers::AboveMenu);
    World::Current().Step();
    state.counters[name + "_ms"] = MillisecondsSince(start);
    Probe::ColorAt({});
    state.counters[name + "_drawn_ms"] = MillisecondsSince(start);

    app.WaitForScreen(screen);
    UIManager::Instance().QueuePopTo(screen, true);
    app.WaitForScreen(ScreenIDs::Game);
}

// A template is compiled once in a process, so "first_ms" means nothing when the benchmark is repeated.
void OpenScreen(benchmark::State& state) {
    Log::SetQuiet(true);
    const ScreenID screen = kScreens[state.range()];
    Driver app;
    TableSteps::StartAtFirstTurn(app);
    LevelManager::Instance().Debug_SetLevel(kLevelWithEverything);
    for (auto _ : state) {
        OpenAndClose(app, screen, state, "first");
        OpenAndClose(app, screen, state, "second");
    }
    state.SetLabel(screen.ToString());
}
BENCHMARK(OpenScreen)->DenseRange(0, std::size(kScreens) - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spades

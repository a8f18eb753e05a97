#include "driver/table_steps.h"
#include "progression/levels/level_manager.h"
#include "ui/model/layers.h"
#include "ui/navigation/ui_manager.h"

#include <benchmark/benchmark.h>
#include <ctime>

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

// The processor's time from the request to the end of that frame. The screen is closed again afterwards.
double MillisecondsToOpen(Driver& app, ScreenID screen) {
    const std::clock_t start = std::clock();
    UIManager::Instance().QueuePush(screen, {}, Layers::AboveMenu);
    World::Current().Step();
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    app.WaitForScreen(screen);
    UIManager::Instance().QueuePopTo(screen, true);
    app.WaitForScreen(ScreenIDs::Game);
    return milliseconds;
}

// A template is compiled once in a process, so "first_ms" means nothing when the benchmark is repeated.
void OpenScreen(benchmark::State& state) {
    Log::SetQuiet(true);
    const ScreenID screen = kScreens[state.range()];
    Driver app;
    TableSteps::StartAtFirstTurn(app);
    LevelManager::Instance().Debug_SetLevel(kLevelWithEverything);
    for (auto _ : state) {
        state.counters["first_ms"] = MillisecondsToOpen(app, screen);
        state.counters["second_ms"] = MillisecondsToOpen(app, screen);
    }
    state.SetLabel(screen.ToString());
}
BENCHMARK(OpenScreen)->DenseRange(0, std::size(kScreens) - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spades

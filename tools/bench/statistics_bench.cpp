#include "app/statistics/stats_data.h"
#include "game/bots/self_play.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace spades {
namespace {

// What the end of a game costs a player with a long history: serialising, encoding and the flushed write.
void SaveStatisticsOfAThousandGames(benchmark::State& state) {
    constexpr int kGames = 1000;
    constexpr int kRoundsPerGame = 6;

    GameState game;
    SelfPlay bots;
    for (int seed = 1; seed <= kRoundsPerGame; ++seed)
        bots.PlayRound(game, 1, seed, false);

    StatsData stats;
    stats.SetFilePath(std::filesystem::temp_directory_path() / Format("spades-bench-{0}.dat", getpid()));
    for (int i = 0; i < kGames; ++i)
        stats.AddRecord(game);

    for (auto _ : state)
        if (!stats.Save())
            state.SkipWithError("The file could not be written");
    stats.Clear();
}
BENCHMARK(SaveStatisticsOfAThousandGames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

} // namespace
} // namespace spades

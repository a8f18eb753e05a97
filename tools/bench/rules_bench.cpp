/*
 * Times the game's rules: the deal by itself, and whole rounds that bots play against each other.
 * Both loops draw their seeds from NextSeed, starting at 1, and the two round benchmarks share
 * PlayRounds and differ in the bots they hand it.
 */
#include "engine/bundle.h"
#include "engine/world.h"
#include "game/bots/self_play.h"
#include "game/seeds/seed_tables.h"

#include <benchmark/benchmark.h>

namespace spades {
namespace {

int NextSeed(int seed) {
    // Runs from 1 to kSeedCount and round again: 0 gives 1, and kSeedCount gives 1, never 0.
    return seed % kSeedCount + 1;
}

void Deal(benchmark::State& state) {
    GameState game;
    int seed = 0;
    for (auto _ : state) {
        seed = NextSeed(seed);
        game.StartRound(HumanSeat, seed, false);
        game.DealCards();
        benchmark::DoNotOptimize(game);
    }
}

// The deal, four bids, 52 chosen cards and the score.
void PlayRounds(benchmark::State& state, SelfPlay bots) {
    int seed = 0;
    for (auto _ : state) {
        seed = NextSeed(seed);
        GameState game({.SandbagPenalty = true});
        benchmark::DoNotOptimize(bots.PlayRound(game, NextSeat(seed), seed, false).Team1Stats.Score);
    }
}

void RoundOfRuleBasedBots(benchmark::State& state) {
    PlayRounds(state, SelfPlay());
}

void RoundOfTreeBots(benchmark::State& state) {
    const World world;
    // The tree is read once, before the timed loop begins, so parsing is not counted.
    PlayRounds(state, SelfPlay(FromJson<BehaviourGraph>(Bundle::Open("game")->Find(BotTree::AssetName)->Bytes())));
}

BENCHMARK(Deal)->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundOfRuleBasedBots)->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundOfTreeBots)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace spades

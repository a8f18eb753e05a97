/*
 * Times two engine costs: stepping a world full of waiting routines and moving objects without
 * drawing it, and dispatching an event through stores to their observers. Setup stays outside the
 * measured loops.
 */
#include "engine/bundle.h"
#include "engine/tweens.h"
#include "foundation/flux/store.h"

#include <benchmark/benchmark.h>

namespace spades {
namespace {

Routine Sleep() {
    // Far longer than the benchmark advances, so the routines stay waiting.
    co_await Wait(1e9);
}

// 100 waiting routines, and 52 objects on the move.
void UndrawnFrame(benchmark::State& state) {
    World world;
    Owner owner;
    for (int i = 0; i < 100; ++i)
        owner.StartRoutine(Sleep());
    for (int i = 0; i < 52; ++i)
        owner.Play(Move(Node::Create("Card"), {3, 4}, 1).SetLoops(-1));
    for (auto _ : state)
        world.Step();
}
BENCHMARK(UndrawnFrame)->Unit(benchmark::kMicrosecond);

struct Ping {};

template <int Id>
struct Relay : BaseSceneStore<Relay<Id>> {
    int StoreID() const override { return Id; }
    // Passes each event straight on, so the benchmark measures delivery and not the work of a
    // store.
    void OnDispatch(IFluxEvent event) override { this->EmitChanges(event); }
};

struct Counter : IObserver {
    void Refresh(IFluxEvent event) override { Pings += event.Is<Ping>(); }
    long Pings = 0;
};

void DispatchToThreeStoresAndTwentyObservers(benchmark::State& state) {
    const World world;
    IStore* const stores[] = {&Node::Create("A").Add<Relay<1>>(), &Node::Create("B").Add<Relay<2>>(),
                              &Node::Create("C").Add<Relay<3>>()};
    std::array<Counter, 20> observers;
    // Deals the observers out in turn: the first two stores get 7 each and the third 6.
    for (size_t i = 0; i < observers.size(); ++i)
        stores[i % std::size(stores)]->RegisterObserver(&observers[i]);
    for (auto _ : state)
        Dispatcher::Dispatch(Ping{});
    // Uses a result, so that the compiler can't drop the counting as dead code.
    benchmark::DoNotOptimize(observers.back().Pings);
}
BENCHMARK(DispatchToThreeStoresAndTwentyObservers);

} // namespace
} // namespace spades

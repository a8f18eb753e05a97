/*
 * Measures one step of the advert scheduler once its adverts have loaded, and counts the memory
 * allocations made by those steps. The adverts are initialised and the scheduler gets a step and a
 * second of game time before the loop, so loading isn't part of the measurement.
 */
#include "ads/ad_scheduler.h"
#include "bench/allocation_count.h"
#include "driver/temp_folder.h"
#include "platform/device.h"

#include <benchmark/benchmark.h>

namespace spades {
namespace {

// Holds the configuration and data in members and saves nothing, so storage plays no part in the
// timing.
struct FloorsInMemory : IAdManagerDataProvider {
    const AdKpvConfig& GetKpvConfig() override { return Config; }
    AdKvpData& GetKvpData() override { return Data; }
    std::string GetCountryCode() override { return "US"; }
    void Save() override {}

    AdKpvConfig Config = AdKpvConfig::GetDefault();
    AdKvpData Data;
};

// What every frame of a game pays for advertising: the banner showing, and the other three formats ready.
void IdleFrameOfTheAdScheduler(benchmark::State& state) {
    const TempFolder folder;
    World world;
    World::Install<Device>(Options{.DataDir = folder.Path()}).EditSettings().Ads.MarketPrice = 100;
    MobileAds().Initialize();
    World::Get<Banner>().Initialize("banner");
    World::Get<Interstitial>().Initialize("interstitial");
    World::Get<Rewarded>().Initialize("rewarded");
    World::Get<AppOpenAdvert>().Initialize("app-open");

    PriceFloors floors(std::make_unique<FloorsInMemory>());
    AdScheduler scheduler(floors, {});
    scheduler.RequestBanner({});
    scheduler.Step();
    world.Advance(1);
    // Without this check a failed load would be timed as if it were an idle frame.
    if (World::Get<Banner>().State() != BannerState::Showing || World::Get<Rewarded>().State() != RewardedState::Ready)
        return state.SkipWithError("The adverts did not load");

    std::int64_t allocations = 0;
    for (auto _ : state) {
        // Subtracting before and adding after leaves the difference: 40 then 43 adds 3. The sum
        // covers all iterations.
        allocations -= AllocationCount();
        scheduler.Step();
        allocations += AllocationCount();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(IdleFrameOfTheAdScheduler);

} // namespace
} // namespace spades

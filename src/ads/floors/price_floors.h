#pragma once

#include "ads/floors/floor_rules.h"
#include "ads/model/data_providers.h"
#include "engine/routine.h"

#include <array>
#include <memory>

namespace spades {

// Keeps, for each format, the price floor to ask for first. A new player's is chosen by country. From there it goes
// down while requests stay unfilled, up by one when an advert fills at the floor this run began with, to the price of
// every paid impression, and by configured steps when it has not been updated for long.
class PriceFloors {
public:
    // The configuration is read once and holds for the run.
    explicit PriceFloors(std::unique_ptr<IAdManagerDataProvider> provider);

    // Waits for the consent status and, briefly, for the country; then chooses a new player's floors.
    Routine SetupFloors();
    // The decay, for as long as the routine is left to run.
    Routine EvaluateElapsedTime();
    // True when the index changed.
    bool EvaluateFloorOnAdPaid(AdFormat format, std::int64_t micros);

    std::span<const AdKeyValue> Floors(AdFormat format) const { return FloorsOf(_KpvConfig.Android, format); }
    std::string Key(AdFormat format) const { return KeyOf(_KpvConfig.Android, format); }

    // Decay may have moved it beyond the end of the list.
    int Index(AdFormat format) const;
    void SetIndex(AdFormat format, int index);

    // The first call of a run notes the format's starting floor.
    void NoteStart(AdFormat format);
    void OnFilledAt(AdFormat format, int index);

private:
    void ChooseFirstFloors(const std::string& country);
    // Answers when to look again.
    TimeSpan ApplyDecay();

    std::unique_ptr<IAdManagerDataProvider> _DataProvider;
    AdKpvConfig _KpvConfig;
    std::array<std::optional<int>, 4> _StartingFloors;
};

} // namespace spades

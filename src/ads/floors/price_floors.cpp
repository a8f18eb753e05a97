/*
 * Moves each format's floor index, which lives in the provider's records, so that it outlasts the
 * run. SetupFloors fills the records of a new player once consent and country are known or the
 * wait for the country is over. After that, paid impressions, fills and the decay loop all change
 * the same CurFloorIndex. The starting floors are kept only in memory and are noted afresh in each
 * run.
 */
#include "ads/floors/price_floors.h"

#include "base/saturating.h"
#include "base/text.h"
#include "engine/world.h"
#include "foundation/time/epoch_converter.h"
#include "foundation/time/time_keeper.h"
#include "platform/ads/consent_service.h"
#include "platform/device.h"

namespace spades {
namespace {

constexpr int kShortestCountryWaitSeconds = 3;
constexpr TimeSpan kLongestDecayWait{100 * TimeSpan::TicksPerDay};

std::int64_t UnixMillisecondsNow() {
    return (TimeKeeper::UtcNow() - DateTime::UnixEpoch()).WholeMilliseconds();
}

} // namespace

// The configuration is read through the member because the parameter has already been moved from.
// This needs _DataProvider to be declared before _KpvConfig.
PriceFloors::PriceFloors(std::unique_ptr<IAdManagerDataProvider> provider)
    : _DataProvider(std::move(provider)), _KpvConfig(_DataProvider->GetKpvConfig()) {}

Routine PriceFloors::SetupFloors() {
    // The status must be known first, since a modifier may depend on whether consent is settled.
    co_await WaitWhile([] { return ConsentService().Status() == ConsentStatus::Unknown; });

    const double deadline = Time().RealNow() + std::max(_KpvConfig.CountryTimeoutSec, kShortestCountryWaitSeconds);
    co_await WaitWhile([&] { return _DataProvider->GetCountryCode().empty() && Time().RealNow() <= deadline; });
    const std::string country = _DataProvider->GetCountryCode();

    _DataProvider->GetKvpData().Setup();
    // A date of 0 marks a new player. ChooseFirstFloors sets it, so floors already chosen are not
    // replaced at the next start. A country of blanks only falls back to the device's.
    if (_DataProvider->GetKvpData().FirstSessionDate == 0)
        ChooseFirstFloors(Trim(country).empty() ? World::Get<Device>().CountryCode() : country);
}

void PriceFloors::ChooseFirstFloors(const std::string& country) {
    const int modifierSum = SumOfModifiers(_KpvConfig.Android.Modifiers, World::Get<Device>().Settings().Device.OsLevel,
                                           IsSettled(ConsentService().Status()));
    AdKvpData& data = _DataProvider->GetKvpData();
    data.FirstSessionDate = UnixMillisecondsNow();
    for (const AdFormat format : {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED})
        data.Item(format) = {format, data.FirstSessionDate, FirstFloorIndex(Floors(format), country, modifierSum)};
    _DataProvider->Save();
}

Routine PriceFloors::EvaluateElapsedTime() {
    while (!_KpvConfig.AdTimeouts.empty())
        co_await Wait(ApplyDecay().TotalSeconds());
}

TimeSpan PriceFloors::ApplyDecay() {
    TimeSpan wait = kLongestDecayWait;
    for (const AdFormat format : EnumValues<AdFormat>()) {
        AdKvpDataItem& item = _DataProvider->GetKvpData().Item(format);
        const Decay decay = DecayAfter(_KpvConfig.AdTimeouts,
                                       TimeKeeper::UtcNow() - EpochConverter::FromUnixTimeMS(item.LastUpdateDate));
        if (decay.Step) {
            // The new date starts the time-outs again, so the same step is not applied at the next
            // look.
            item.LastUpdateDate = UnixMillisecondsNow();
            item.CurFloorIndex = std::max(0, SaturatingAdd(item.CurFloorIndex, *decay.Step));
            _DataProvider->Save();
        }
        // The earliest look due for any format sets the wait for all of them.
        wait = std::min(wait, decay.NextLook);
    }
    return wait;
}

bool PriceFloors::EvaluateFloorOnAdPaid(AdFormat format, std::int64_t micros) {
    if (format == AdFormat::APPOPEN)
        return false;
    const int before = Index(format);
    // Micros are millionths for one impression, so dividing by 1000 gives the price per thousand:
    // 2500 becomes 2.5. With floors 5, 2 and 1 that is index 1.
    SetIndex(format, GetFloorIndexForValue(Floors(format), static_cast<float>(micros) / 1000));
    _DataProvider->Save();
    return Index(format) != before;
}

int PriceFloors::Index(AdFormat format) const {
    return std::max(0, _DataProvider->GetKvpData().Item(format).CurFloorIndex);
}

void PriceFloors::SetIndex(AdFormat format, int index) {
    _DataProvider->GetKvpData().Item(format).CurFloorIndex = index;
}

void PriceFloors::NoteStart(AdFormat format) {
    std::optional<int>& start = _StartingFloors[static_cast<size_t>(format)];
    start = start.value_or(Index(format));
}

void PriceFloors::OnFilledAt(AdFormat format, int index) {
    // Without a noted start the comparison is false. From a start of 3, a fill at 3 sets 2; a
    // later fill at 2 does not match and climbs no further.
    if (index > 0 && index == _StartingFloors[static_cast<size_t>(format)])
        SetIndex(format, index - 1);
}

} // namespace spades

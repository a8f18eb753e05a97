/*
 * Keeps the wheel in memory and on disk: every method that changes a field ends with Save. Reset
 * starts a new wheel, and a spin then passes through SetSelectedPrize, AddSpin and CollectPrize.
 * The allowance of spins is read from the configuration at each question, so it is not stored
 * here.
 */
#include "rewards/wheel/fortune_wheel_data.h"

#include "app/records/tamsel.h"
#include "base/saturating.h"
#include "foundation/time/time_keeper.h"

namespace spades {

namespace {

std::int64_t NextMidnight() {
    return TimeKeeper::UtcNow().Date().AddDays(1).Ticks();
}

} // namespace

bool FortuneWheelData::HasSpinsLeft() const {
    return _SpinsCount < Tamsel::FortuneWheel()->max_spin_count;
}

bool FortuneWheelData::IsTodayCompleted() const {
    return _SpinsCount == Tamsel::FortuneWheel()->max_spin_count;
}

TimeSpan FortuneWheelData::TimeToNextFreeSpin() const {
    return NextFreeDate() - TimeKeeper::UtcNow();
}

// _TotalSpins and _SelectedPrize are left alone, since they outlive the wheel.
void FortuneWheelData::Reset(const std::vector<FortuneWheelSliceData>& data, int multiplier) {
    _SpinsCount = 0;
    _Prizes.Clear();
    for (const FortuneWheelSliceData& slice : data)
        _Prizes[slice.SliceNumber] = slice;
    _Multiplier = multiplier;
    _Loaded = true;
    _NextFreeDate = NextMidnight();
    Save();
}

void FortuneWheelData::SetSelectedPrize(const FortuneWheelSliceData& prize) {
    _SelectedPrize = prize;
    Save();
}

void FortuneWheelData::AddSpin() {
    _SpinsCount = SaturatingAdd(_SpinsCount, 1);
    _TotalSpins = SaturatingAdd(_TotalSpins, 1);
    Save();
}

// With a multiplier of 2, a slice of 50 diamonds holds 100 after one spin and 200 after two; other
// prizes keep their quantity.
void FortuneWheelData::CollectPrize() {
    for (auto& [number, slice] : _Prizes)
        if (slice.PrizeType == EFortuneWheelPrize::Diamonds)
            slice.PrizeQuantity = SaturatingMultiply(slice.PrizeQuantity, _Multiplier);
    _NextFreeDate = NextMidnight();
    Save();
}

void FortuneWheelData::ReplaceAvatarsByDiamonds(int quantity) {
    for (auto& [number, slice] : _Prizes)
        if (slice.PrizeType == EFortuneWheelPrize::Avatar)
            slice = {number, EFortuneWheelPrize::Diamonds, quantity};
    Save();
}

} // namespace spades

#pragma once

#include "app/model/rc_rewards.h"
#include "base/date_time.h"
#include "base/udictionary.h"
#include "foundation/persistence/persistent_data_helper.h"

namespace spades {

struct FortuneWheelSliceData {
    int SliceNumber = 0;
    EFortuneWheelPrize PrizeType = EFortuneWheelPrize::None;
    // 0 for None and Avatar.
    int PrizeQuantity = 0;

    bool operator==(const FortuneWheelSliceData&) const = default;
    SPADES_RECORD(SliceNumber, PrizeType, PrizeQuantity)
};

using FortuneWheelSliceDataDict = UDictionary<int, FortuneWheelSliceData>;

// The save file of today's wheel: its slices, the spins made and when it is renewed. Every change is saved at once.
class FortuneWheelData : public PersistentDataHelper<FortuneWheelData> {
public:
    static constexpr std::string_view FileName = "FNData";

    int SpinCount() const { return _SpinsCount; }
    int TotalSpins() const { return _TotalSpins; }
    bool Loaded() const { return _Loaded; }
    const FortuneWheelSliceDataDict& Prizes() const { return _Prizes; }
    // Null when the wheel has no such slice.
    const FortuneWheelSliceData* GetSliceData(int sliceNum) const { return _Prizes.Find(sliceNum); }
    // As it was when it was won; it outlasts the wheel.
    const FortuneWheelSliceData& SelectedPrize() const { return _SelectedPrize; }

    // These two are both false when the allowance was lowered beneath the spins already made.
    bool HasSpinsLeft() const;
    bool IsTodayCompleted() const;

    DateTime NextFreeDate() const { return DateTime(_NextFreeDate); }
    // Negative once it has passed.
    TimeSpan TimeToNextFreeSpin() const;
    // A wheel lasts until the next midnight, so one that lasts longer was made while the clock ran ahead.
    bool RunsAhead() const { return TimeToNextFreeSpin() > TimeSpan::FromDays(1); }
    // Whether a new wheel is due. One that runs ahead is replaced rather than kept until the clock reaches its date.
    bool IsDirty() const { return !_Loaded || TimeToNextFreeSpin() <= TimeSpan() || RunsAhead(); }

    // Installs a wheel that lasts until the next midnight of UTC.
    void Reset(const std::vector<FortuneWheelSliceData>& data, int multiplier);
    void SetSelectedPrize(const FortuneWheelSliceData& prize);
    void AddSpin();
    // After a spin: every diamond slice grows by the multiplier.
    void CollectPrize();
    void ReplaceAvatarsByDiamonds(int quantity);

    SPADES_RECORD(_SpinsCount, _Prizes, _SelectedPrize, _NextFreeDate, _Multiplier, _TotalSpins, _Loaded)

private:
    int _SpinsCount = 0;
    FortuneWheelSliceDataDict _Prizes;
    FortuneWheelSliceData _SelectedPrize;
    std::int64_t _NextFreeDate = 0;
    int _Multiplier = 0;
    int _TotalSpins = 0;
    bool _Loaded = false;
};

} // namespace spades

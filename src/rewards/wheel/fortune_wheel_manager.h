#pragma once

#include "base/weighted_list.h"
#include "foundation/singletons/scene_singleton.h"
#include "rewards/wheel/fortune_wheel_data.h"

namespace spades {

// The daily wheel of fortune. It builds the day's wheel from the remote prize table, and a spin grants its prize at
// once, so that nothing is lost if the screen closes while the wheel still turns. The screens enforce the allowance of
// spins and show the adverts.
class FortuneWheelManager : public SceneSingleton<FortuneWheelManager>, public IInitializableManager {
public:
    void Init() override;

    const FortuneWheelData& Data() const { return _Data; }
    const FortuneWheelSliceData& SelectedPrize() const { return _Data.SelectedPrize(); }
    // The avatar that the last spin unlocked, or empty.
    const std::string& PrizeAvatarID() const { return _PrizeAvatarID; }
    bool IsTodayCompleted() const { return _Data.IsTodayCompleted(); }

    // Renews the wheel when that is due. Call it before showing or spinning the wheel.
    void CheckData();
    // The odds are those of the table at start-up, for the whole run.
    void CreateProbabilities();
    // Avatar slices beyond the avatars left to win become diamonds. A repeated slice number is reported and left out.
    static std::vector<FortuneWheelSliceData> CreateWheelData(const RC_FornuteWheelConfig& config);

    // False when the table has nothing to draw, so that no advert need be watched in vain.
    bool HasPrizes() const { return !_Probabilities.IsEmpty(); }
    // False, reported, and with no spin used, when the draw is no slice of the wheel.
    bool Spin();

private:
    Routine ReadConfig();
    void Grant(const FortuneWheelSliceData& prize);

    FortuneWheelData _Data;
    WeightedList<int> _Probabilities;
    RC_FornuteWheelConfig _WheelConfig;
    std::string _PrizeAvatarID;
};

} // namespace spades

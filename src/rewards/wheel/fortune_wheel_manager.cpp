/*
 * Builds the wheel's slices and its odds, draws a slice number and pays out the prize. CheckData
 * has to run before Spin, because it fills the odds and the record that Spin reads. The odds come
 * from the table that ReadConfig copied, while the slices come from the table as it stands at
 * renewal, so a drawn number may have no slice, and Spin tests for that.
 */
#include "rewards/wheel/fortune_wheel_manager.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "base/log.h"
#include "base/saturating.h"
#include "foundation/flux/dispatcher.h"
#include "rewards/avatars/avatar_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"

#include <set>

namespace spades {

namespace {

using Prize = EFortuneWheelPrize;

void Report(const std::string& message) {
    AnalyticsManager::LogException(Error("[FortuneWheelManager] " + message));
}

size_t AvatarsLeftToWin() {
    return AvatarManager::Instance().GetLockedAvatarsByCategory(EAvatarCategory::Collectible).size();
}

// Of entries with the same slice number, the first counts.
std::vector<RC_FortuneWheelPrize> DistinctPrizes(const RC_FornuteWheelConfig& config) {
    std::vector<RC_FortuneWheelPrize> prizes;
    std::set<int> numbers;
    for (const RC_FortuneWheelPrize& prize : config.prizes)
        if (numbers.insert(prize.slice_num).second)
            prizes.push_back(prize);
    return prizes;
}

// The caller passes the same avatarsLeft for the whole table, and each avatar slice uses one up.
// With one avatar left and two avatar entries, the first stays an avatar and the second becomes
// diamonds.
FortuneWheelSliceData MakeSlice(const RC_FortuneWheelPrize& entry, size_t& avatarsLeft) {
    switch (entry.prize) {
    case Prize::Avatar:
        if (avatarsLeft == 0)
            return {entry.slice_num, Prize::Diamonds, Tamsel::FortuneWheel()->diamonds_if_no_avatar};
        --avatarsLeft;
        return {entry.slice_num, Prize::Avatar, 0};
    case Prize::Diamonds:
    case Prize::MagicWand:
    case Prize::RoundsWon:
        return {entry.slice_num, entry.prize, entry.quantity};
    default:
        return {entry.slice_num, Prize::None, 0};
    }
}

} // namespace

// The record can be used as soon as this returns, but the prize table arrives later, once the
// attribution service exists.
void FortuneWheelManager::Init() {
    _Data = FortuneWheelData::LoadOrReset(
        FortuneWheelData::FileName,
        AnalyticsManager::FailureReporter("[FortuneWheelManager] Failed to load wheel data: {0} -> {1}"));
    StartRoutine(ReadConfig());
}

// Which of the two tables serves this player depends on attribution.
Routine FortuneWheelManager::ReadConfig() {
    co_await WaitUntil([] { return AdjustManager::HasInstance(); });
    _WheelConfig = Tamsel::GetFortuneWheelConfig();
}

void FortuneWheelManager::CheckData() {
    // Empty odds are built again on the next call, which covers a call made before ReadConfig has
    // its table. Once filled, they are kept.
    if (_Probabilities.IsEmpty())
        CreateProbabilities();
    if (_Data.IsDirty()) {
        if (_Data.Loaded() && _Data.RunsAhead())
            Log::Warning("[FortuneWheelManager] The wheel lasts until " + _Data.NextFreeDate().ToString() +
                         ", more than a day ahead, and is renewed");
        const RC_FornuteWheelConfig& config = Tamsel::GetFortuneWheelConfig();
        _Data.Reset(CreateWheelData(config), config.spin_multiplier);
    }
}

void FortuneWheelManager::CreateProbabilities() {
    // Emptied first, or a second call would enter each slice twice.
    _Probabilities = {};
    for (const RC_FortuneWheelPrize& prize : DistinctPrizes(_WheelConfig))
        _Probabilities.Add(prize.slice_num, prize.probability);
}

std::vector<FortuneWheelSliceData> FortuneWheelManager::CreateWheelData(const RC_FornuteWheelConfig& config) {
    std::vector<FortuneWheelSliceData> slices;
    size_t avatarsLeft = AvatarsLeftToWin();
    for (const RC_FortuneWheelPrize& prize : DistinctPrizes(config))
        slices.push_back(MakeSlice(prize, avatarsLeft));
    // Only repeated numbers are dropped on the way, so a shorter list proves that there was one.
    if (slices.size() < config.prizes.size())
        Report("The prize table repeats a slice number");
    return slices;
}

bool FortuneWheelManager::Spin() {
    // Cleared before anything can fail, so that a spin without an avatar does not show the one won
    // earlier.
    _PrizeAvatarID.clear();
    const std::optional<int> number = _Probabilities.Next(SharedRandom());
    const FortuneWheelSliceData* slice = number ? _Data.GetSliceData(*number) : nullptr;
    if (!slice) {
        Report(number ? Format("The wheel has no slice {0}", *number) : "The prize table has nothing to draw");
        return false;
    }

    // The prize is copied before CollectPrize raises the slices, and Grant pays from the copy.
    // With a multiplier of 2, a slice of 50 pays 50 and holds 100 for the next spin. The spin is
    // also counted and saved before the prize is handed out.
    _Data.SetSelectedPrize(*slice);
    _Data.AddSpin();
    Grant(SelectedPrize());
    _Data.CollectPrize();
    // Asked after Grant, which may just have unlocked the last avatar, and after CollectPrize, so
    // that the substitute is not multiplied at once. It is scaled by the spins made instead: with
    // a substitute of 20, the third spin sets 60.
    if (AvatarsLeftToWin() == 0)
        _Data.ReplaceAvatarsByDiamonds(
            SaturatingMultiply(Tamsel::FortuneWheel()->diamonds_if_no_avatar, _Data.SpinCount()));
    return true;
}

void FortuneWheelManager::Grant(const FortuneWheelSliceData& prize) {
    switch (prize.PrizeType) {
    case Prize::Avatar:
        // When no locked avatar comes back, nothing is unlocked and _PrizeAvatarID stays empty.
        if (const Avatar* avatar = AvatarManager::Instance().GetRandomAvatarOfCategory(EAvatarCategory::Collectible)) {
            _PrizeAvatarID = avatar->ID;
            AvatarManager::Instance().UnlockAvatar(avatar->ID, EAvatarUnlockMode::Collect);
        }
        return;
    case Prize::Diamonds:
        return Dispatcher::Dispatch(AddDiamondsEvent{prize.PrizeQuantity});
    case Prize::MagicWand:
        return Dispatcher::Dispatch(AddMagicWandsEvent{prize.PrizeQuantity});
    case Prize::RoundsWon:
        return Dispatcher::Dispatch(AddRoundsWonEvent{prize.PrizeQuantity});
    case Prize::None:
        return;
    }
}

} // namespace spades

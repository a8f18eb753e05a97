#pragma once

#include "ads/widgets/rewarded_ad_button.h"
#include "rewards/avatars/model/avatar_database.h"
#include "ui/widgets/picker.h"

namespace spades {

// The avatars of one category. A tap asks the app store for the avatar, which selects it or offers it for diamonds.
class UIAvatarScroller : public APicker {
public:
    explicit UIAvatarScroller(EAvatarCategory category) : _Category(category) {}

protected:
    void Select(const PickerEntry& entry) override;

private:
    std::vector<PickerEntry> ReadEntries() const override;

    EAvatarCategory _Category;
};

// The avatars that are not for sale. A locked one is either won on the wheel, and shows as a silhouette, or earned
// with adverts, one for each tap.
class UICollectibleAvatarScroller final : public UIAvatarScroller {
public:
    UICollectibleAvatarScroller();

private:
    void Decorate(const Node& cell, const PickerEntry& entry) const override;
    void Select(const PickerEntry& entry) override;
    void OnAdWatched();

    RewardedAdButton& _WatchAd = Self().Add<RewardedAdButton>(ERewardedPlacement::Avatar, [this] { OnAdWatched(); });
    // The one that the advert counts for. Its cell may be showing another by the time the advert ends.
    std::string _AdAvatar;
};

} // namespace spades

/*
 * Turns catalogue entries and records into picker cells, and taps into actions. A plain shelf only
 * dispatches an event for the tapped avatar. The collectible shelf does so for unlocked ones; for
 * the rest it starts an advert, adds one to the avatar's progress when that was watched, and
 * reloads to show the result.
 */
#include "rewards/avatars/screens/ui_avatar_scroller.h"

#include "app/model/app_events.h"
#include "base/text.h"
#include "engine/tweens.h"
#include "foundation/flux/dispatcher.h"
#include "rewards/avatars/avatar_manager.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

constexpr Color kUnlockedTint{1, 1, 1};
constexpr Color kAdvertTint{0.5f, 0.5f, 0.5f};
constexpr Color kSilhouetteTint{0, 0, 0};

constexpr Vec2 kUnlockPunch{1.2f, 1.2f};
constexpr float kUnlockPunchSeconds = 0.5f;
constexpr int kUnlockPunchVibrato = 3;

EAvatarUnlockMode UnlockModeOf(const PickerEntry& entry) {
    // The lookup is used without a null check: entries are built from the catalogue, so their ids
    // are known there.
    return AvatarManager::Instance().GetAvatar(entry.ID)->UnlockMode;
}

bool CountAdvert(const std::string& id) {
    return AvatarManager::Instance().AddAvatarProgress(id, 1);
}

} // namespace

std::vector<PickerEntry> UIAvatarScroller::ReadEntries() const {
    const AvatarManager& avatars = AvatarManager::Instance();
    std::vector<PickerEntry> entries;
    for (const Avatar* avatar : avatars.GetAvatarsByCategory(_Category))
        if (const AvatarData* record = avatars.GetAvatarData(avatar->ID))
            entries.push_back(
                {avatar->ID, avatar->Sprite(), avatar->Cost, record->IsUnlocked, avatar->ID == avatars.AvatarID()});
    return entries;
}

void UIAvatarScroller::Select(const PickerEntry& entry) {
    Dispatcher::Dispatch(SelectAvatarEvent{entry.ID});
}

UICollectibleAvatarScroller::UICollectibleAvatarScroller() : UIAvatarScroller(EAvatarCategory::Collectible) {
    _WatchAd.OnCanceled.Connect(*this, [this] {
        AnalyticsManager::LogEvent(AnalyticsEvent::WatchAdToUnlockAvatar, {{AnalyticsParam::ID, _AdAvatar}});
    });
}

void UICollectibleAvatarScroller::Decorate(const Node& cell, const PickerEntry& entry) const {
    const bool forAdverts = UnlockModeOf(entry) == EAvatarUnlockMode::Ads;
    const int watched = AvatarManager::Instance().GetAvatarData(entry.ID)->CurrentUnlockAmount;
    // With 2 adverts watched of a cost of 5 this reads "2/5".
    cell.Set("price", forAdverts ? Format("{0}/{1}", watched, entry.Cost) : "");
    cell.Part("WheelHint").SetActive(!entry.Unlocked && UnlockModeOf(entry) == EAvatarUnlockMode::Collect);
    Image(cell.Part("Avatar/Picture"))
        .SetTint(entry.Unlocked ? kUnlockedTint
                 : forAdverts   ? kAdvertTint
                                : kSilhouetteTint);
    // A silhouette cannot be tapped, so a locked avatar that reaches Select is one earned with
    // adverts.
    Button(cell).SetInteractable(entry.Unlocked || forAdverts);
}

void UICollectibleAvatarScroller::Select(const PickerEntry& entry) {
    if (entry.Unlocked)
        return UIAvatarScroller::Select(entry);
    // A second tap during an advert must not replace _AdAvatar, or the running advert would count
    // for the wrong avatar.
    if (RewardedAdButton::IsWatching())
        return;
    _AdAvatar = entry.ID;
    // Holds its own copy of the id and touches no member, so the reward can still be counted when
    // this scroller no longer exists.
    _WatchAd.RewardWhenGone = [id = entry.ID] { CountAdvert(id); };
    _WatchAd.Watch();
}

void UICollectibleAvatarScroller::OnAdWatched() {
    const bool unlocked = CountAdvert(_AdAvatar);
    Reload();
    // The cell is looked up only after the reload, and there may be none for the avatar, in which
    // case the unlock stands without the effect.
    if (const Node cell = CellOf(_AdAvatar); cell && unlocked) {
        // Puts the cell after its siblings, so that they do not cover it while it grows.
        cell.SetAsLastSibling();
        Play(PunchScale(cell, kUnlockPunch, kUnlockPunchSeconds, kUnlockPunchVibrato));
    }
}

} // namespace spades

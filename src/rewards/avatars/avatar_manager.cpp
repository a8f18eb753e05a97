/*
 * Joins a fixed catalogue with the player's saved records: the catalogue says which avatars exist
 * and what they cost, the records say which are unlocked and how far others have come.
 * Initialisation must come first, as it loads both and reconciles them. Queries then filter
 * catalogue entries by availability and by record, and hand out pointers into the catalogue.
 * Changes check the id before they reach the records, which would otherwise create an entry for an
 * id they do not know.
 */
#include "rewards/avatars/avatar_manager.h"

#include "base/weighted_list.h"
#include "services/analytics/analytics_manager.h"

namespace spades {

namespace {

// Used in place of odds that add up to more than 1.
constexpr AvatarOdds kFallbackOdds{0.65f, 0.35f, 0.05f};

void LogAvatarEvent(AnalyticsEvent event, const std::string& id) {
    AnalyticsManager::LogEvent(event, {{AnalyticsParam::AVATAR_ID, id}});
}

const Avatar* Draw(const AvatarList& candidates, SeededRandom& random) {
    return candidates.empty() ? nullptr : candidates[random.Next(static_cast<int>(candidates.size()))];
}

} // namespace

void AvatarManager::Init() {
    std::optional<AvatarDatabase> catalogue = AvatarDatabase::Load();
    if (!catalogue)
        throw Error("[AvatarManager] The avatar catalogue is missing");
    Init(std::move(*catalogue));
}

void AvatarManager::Init(AvatarDatabase catalogue) {
    _DB = std::move(catalogue);
    _Data = AvatarsData::LoadOrReset(
        AvatarsData::FileName,
        AnalyticsManager::FailureReporter("[AvatarManager] Failed to load avatar data: {0} -> {1}"));
    // Must run before the records are reconciled: on a new save it clears them, which would drop
    // whatever had been added.
    _Data.Init();
    Reconcile();
}

// Passes false for each single change so that the file is not written once per avatar; the
// SetAvatar at the end saves them all together.
void AvatarManager::Reconcile() {
    for (const Avatar& avatar : _DB.Avatars) {
        if (!avatar.IsAvailable) {
            // This drops the unlock and the progress too, so an avatar that becomes available
            // again later starts from a new record.
            _Data.RemoveAvatar(avatar.ID, false);
        } else if (!HasAvatar(avatar.ID)) {
            _Data.AddAvatar(avatar.ID, false);
            // Decided only when the record is first made: an avatar recorded at cost 50 stays
            // locked if its cost later falls to 0. A collectible is never given away here,
            // whatever its cost.
            if (avatar.Cost <= 0 && avatar.Category != EAvatarCategory::Collectible)
                _Data.UnlockAvatar(avatar.ID, false);
        }
    }
    _Data.SetAvatar(HasAvatar(AvatarID()) ? AvatarID() : DefaultAvatarId());
}

Sprite AvatarManager::GetSprite(int svId) const {
    const Avatar* avatar = GetAvatar(svId);
    return avatar ? avatar->Sprite() : Sprite();
}

bool AvatarManager::IsAvatarUnlocked(int svId) const {
    const Avatar* avatar = GetAvatar(svId);
    return IsAvailable(avatar) && IsAvatarUnlocked(avatar->ID);
}

void AvatarManager::UnlockAvatar(const std::string& id, EAvatarUnlockMode mode) {
    // An avatar can be in the catalogue and yet have no record, namely when it is not available,
    // so both are checked.
    if (!GetAvatar(id) || !HasAvatar(id))
        return;
    if (mode == EAvatarUnlockMode::Ads)
        LogAvatarEvent(AnalyticsEvent::UnlockedAvatar, id);
    else if (mode == EAvatarUnlockMode::Diamonds)
        LogAvatarEvent(AnalyticsEvent::PurchasedAvatar, id);
    else if (mode == EAvatarUnlockMode::Collect)
        LogAvatarEvent(AnalyticsEvent::CollectedAvatar, id);
    _Data.UnlockAvatar(id, true);
}

void AvatarManager::UnlockAvatar(int svId) {
    if (const Avatar* avatar = GetAvatar(svId); IsAvailable(avatar))
        UnlockAvatar(avatar->ID, avatar->UnlockMode);
}

// Progress counts only for the modes Diamonds and Ads. False covers both an avatar that cannot be
// earned this way and one that still lacks progress; an avatar already unlocked gives true and
// gains nothing.
bool AvatarManager::AddAvatarProgress(const std::string& id, int amount) {
    const Avatar* avatar = GetAvatar(id);
    if (!IsAvailable(avatar) || avatar->UnlockMode == EAvatarUnlockMode::Collect ||
        avatar->UnlockMode == EAvatarUnlockMode::Free)
        return false;
    if (IsAvatarUnlocked(id))
        return true;

    _Data.AddAvatarProgress(id, amount);
    // The pointer needs no check, because adding progress makes the record if there was none.
    const int progress = GetAvatarData(id)->CurrentUnlockAmount;
    if (progress < avatar->Cost)
        return false;
    // Takes the surplus off again, so that the stored progress ends at the cost. With a cost of 5,
    // a progress of 4 and an amount of 3, it reaches 7 and then gets -2, which leaves 5.
    if (progress > avatar->Cost)
        _Data.AddAvatarProgress(id, avatar->Cost - progress);
    UnlockAvatar(id, avatar->UnlockMode);
    return true;
}

void AvatarManager::SetAvatar(const std::string& id) {
    // Also turns away an id without a record, since that counts as locked.
    if (!IsAvatarUnlocked(id))
        return;
    LogAvatarEvent(AnalyticsEvent::SelectedAvatar, id);
    _Data.SetAvatar(id);
}

void AvatarManager::SetAvatar(int svId) {
    if (const Avatar* avatar = GetAvatar(svId))
        SetAvatar(avatar->ID);
}

AvatarList AvatarManager::GetAvatarsByCategory(EAvatarCategory category) const {
    AvatarList list = _DB.GetAvatars(category);
    std::erase_if(list, std::not_fn(IsAvailable));
    return list;
}

AvatarList AvatarManager::GetLockedAvatarsByCategory(EAvatarCategory category) const {
    AvatarList list = GetAvatarsByCategory(category);
    std::erase_if(list, [this](const Avatar* avatar) { return IsAvatarUnlocked(avatar->ID); });
    return list;
}

AvatarList AvatarManager::GetAvailableAvatarsOrderByAscending(EAvatarCategory category) const {
    AvatarList list = GetAvatarsByCategory(category);
    // The sort is stable, so avatars with an equal Order stay in the order of the catalogue.
    std::ranges::stable_sort(list, {}, &Avatar::Order);
    return list;
}

AvatarList AvatarManager::GetRandomAvatars(int count, AvatarOdds odds) const {
    if (odds.Normal + odds.Premium + odds.Collectible > 1)
        odds = kFallbackOdds;
    WeightedList<EAvatarCategory> categories;
    categories.Add(EAvatarCategory::Normal, odds.Normal);
    categories.Add(EAvatarCategory::Premium, odds.Premium);
    categories.Add(EAvatarCategory::Collectible, odds.Collectible);
    // The category is drawn once, before the loop, and Normal stands in when the draw gives
    // nothing.
    const AvatarList candidates =
        GetAvatarsByCategory(categories.Next(SharedRandom()).value_or(EAvatarCategory::Normal));

    AvatarList drawn;
    // Nulls are pushed as well, so the list has as many entries as asked for. GetRandomAvatar
    // relies on this when it takes the front of a list of one.
    for (int i = 0; i < count; ++i)
        drawn.push_back(Draw(candidates, SharedRandom()));
    return drawn;
}

const Avatar* AvatarManager::GetRandomAvatarOfCategory(EAvatarCategory category) const {
    // A generator of its own, seeded with the frame number, gives the same pick for repeated calls
    // in a frame as long as the locked list is unchanged, and takes no numbers from the shared
    // one.
    SeededRandom random(static_cast<int>(Time().FrameCount()));
    return Draw(GetLockedAvatarsByCategory(category), random);
}

} // namespace spades

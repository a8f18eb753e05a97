#pragma once

#include "foundation/singletons/scene_singleton.h"
#include "rewards/avatars/avatars_data.h"
#include "rewards/avatars/model/avatar_database.h"

namespace spades {

// How often a random avatar is of each category. The defaults are those of bots and league rows.
struct AvatarOdds {
    float Normal = 0.6f;
    float Premium = 0.35f;
    float Collectible = 0.05f;
};

// The avatar catalogue and the player's collection: it unlocks and selects avatars, maps between our ids and the
// back-end's numbers, and draws avatars for others. An unknown id gives null, false or Normal, and changes nothing.
class AvatarManager : public SceneSingleton<AvatarManager>, public IInitializableManager {
public:
    // Loads the collection and brings it in step with the catalogue.
    void Init() override;
    void Init(AvatarDatabase catalogue);

    const std::string& AvatarID() const { return _Data.AvatarID(); }
    const std::string& DefaultAvatarId() const { return _DB.DefaultAvatar; }
    int SvAvatarID() const { return _DB.GetAvatarSvId(AvatarID()); }
    int DefaultSvAvatarId() const { return _DB.GetAvatarSvId(DefaultAvatarId()); }
    EAvatarCategory AvatarCategory() const { return GetAvatarCategory(AvatarID()); }

    const Avatar* GetAvatar(std::string_view id) const { return _DB.GetAvatar(id); }
    const Avatar* GetAvatar(int svId) const { return _DB.GetAvatar(svId); }
    // Empty for an unknown avatar.
    Sprite GetSprite(int svId) const;
    EAvatarCategory GetAvatarCategory(std::string_view id) const { return CategoryOf(GetAvatar(id)); }
    EAvatarCategory GetAvatarCategory(int svId) const { return CategoryOf(GetAvatar(svId)); }
    bool IsAvatarAvailable(std::string_view id) const { return IsAvailable(GetAvatar(id)); }

    const AvatarData* GetAvatarData(std::string_view id) const { return _Data.GetAvatar(id); }
    bool HasAvatar(std::string_view id) const { return _Data.HasAvatar(id); }
    bool IsAvatarUnlocked(std::string_view id) const { return _Data.IsAvatarUnlocked(id); }
    bool IsAvatarUnlocked(int svId) const;

    // The mode only decides what analytics is told.
    void UnlockAvatar(const std::string& id, EAvatarUnlockMode mode);
    void UnlockAvatar(int svId);
    // Counts towards the avatar's cost, and tells whether it is unlocked now.
    bool AddAvatarProgress(const std::string& id, int amount);
    // A locked avatar is not selected.
    void SetAvatar(const std::string& id);
    void SetAvatar(int svId);

    // Available avatars only.
    AvatarList GetAvatarsByCategory(EAvatarCategory category) const;
    AvatarList GetLockedAvatarsByCategory(EAvatarCategory category) const;
    AvatarList GetAvailableAvatarsOrderByAscending(EAvatarCategory category) const;

    // Locked or not. Those of one call share a category and may repeat; each is null when the category has none.
    AvatarList GetRandomAvatars(int count, AvatarOdds odds = {}) const;
    const Avatar* GetRandomAvatar(AvatarOdds odds = {}) const { return GetRandomAvatars(1, odds).front(); }
    // A locked one, the same throughout a frame; null when the player has them all.
    const Avatar* GetRandomAvatarOfCategory(EAvatarCategory category) const;

private:
    static bool IsAvailable(const Avatar* avatar) { return avatar && avatar->IsAvailable; }
    static EAvatarCategory CategoryOf(const Avatar* avatar) {
        return avatar ? avatar->Category : EAvatarCategory::Normal;
    }

    void Reconcile();

    AvatarDatabase _DB;
    AvatarsData _Data;
};

} // namespace spades

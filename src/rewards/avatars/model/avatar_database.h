#pragma once

#include "base/record.h"

namespace spades {

SPADES_ENUM(EAvatarCategory, Normal, Premium, Collectible);
// Collect is won on the fortune wheel.
SPADES_ENUM(EAvatarUnlockMode, Collect, Free, Diamonds, Ads);

// One entry of the avatar catalogue.
struct Avatar {
    std::string ID;
    // The id by which the back-end, players and league rows know it.
    int SvID = 0;
    // Its picture's id in the SpriteDB.
    std::string Image;
    EAvatarCategory Category = EAvatarCategory::Normal;
    EAvatarUnlockMode UnlockMode = EAvatarUnlockMode::Free;
    // False hides it everywhere.
    bool IsAvailable = true;
    // In diamonds, or in rewarded adverts for the mode Ads.
    int Cost = 0;
    int Order = 0;

    std::string Sprite() const;

    SPADES_RECORD(ID, SvID, Image, Category, UnlockMode, IsAvailable, Cost, Order)
};

// Entries of the catalogue; they live as long as it does.
using AvatarList = std::vector<const Avatar*>;

// The asset "AvatarsDB". Every list it gives keeps the order of the catalogue.
struct AvatarDatabase {
    std::vector<Avatar> Avatars;
    std::string DefaultAvatar;

    // Nothing when the asset is missing.
    static std::optional<AvatarDatabase> Load();

    // Null when unknown.
    const Avatar* GetAvatar(std::string_view id) const;
    const Avatar* GetAvatar(int svId) const;
    // An unknown id gives the first avatar's.
    int GetAvatarSvId(std::string_view id) const;

    // Available or not.
    AvatarList GetAvatars(EAvatarCategory category) const;
    AvatarList GetNormalAvatars() const { return GetAvatars(EAvatarCategory::Normal); }
    AvatarList GetPremiumAvatars() const { return GetAvatars(EAvatarCategory::Premium); }
    AvatarList GetCollectibleAvatars() const { return GetAvatars(EAvatarCategory::Collectible); }

    SPADES_RECORD(Avatars, DefaultAvatar)
};

} // namespace spades

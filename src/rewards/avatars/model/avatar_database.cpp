/*
 * Looks avatars up by walking the catalogue from the front, so the first entry wins if an id
 * occurs twice. The pointers given out lead into the vector itself and are valid only while it is
 * neither changed nor destroyed.
 */
#include "rewards/avatars/model/avatar_database.h"

#include "foundation/assets/asset_bundle_manager.h"
#include "rewards/avatars/model/sprite_db.h"

namespace spades {

std::string Avatar::Sprite() const {
    return SpriteDB::Shared().GetSprite(Image);
}

std::optional<AvatarDatabase> AvatarDatabase::Load() {
    return TryLoadData<AvatarDatabase>(DataConstants::GameBundle, "AvatarsDB");
}

const Avatar* AvatarDatabase::GetAvatar(std::string_view id) const {
    const auto found = std::ranges::find(Avatars, id, &Avatar::ID);
    return found == Avatars.end() ? nullptr : &*found;
}

const Avatar* AvatarDatabase::GetAvatar(int svId) const {
    const auto found = std::ranges::find(Avatars, svId, &Avatar::SvID);
    return found == Avatars.end() ? nullptr : &*found;
}

int AvatarDatabase::GetAvatarSvId(std::string_view id) const {
    if (const Avatar* avatar = GetAvatar(id))
        return avatar->SvID;
    // The fallback keeps the result a number the catalogue knows; only an empty catalogue gives 0.
    return Avatars.empty() ? 0 : Avatars.front().SvID;
}

AvatarList AvatarDatabase::GetAvatars(EAvatarCategory category) const {
    AvatarList list;
    for (const Avatar& avatar : Avatars)
        if (avatar.Category == category)
            list.push_back(&avatar);
    return list;
}

} // namespace spades

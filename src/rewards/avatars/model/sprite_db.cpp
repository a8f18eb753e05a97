/*
 * Serves pictures by id from one table that is kept in the World and loaded at first use.
 */
#include "rewards/avatars/model/sprite_db.h"

#include "foundation/assets/asset_bundle_manager.h"

namespace spades {

const SpriteDB& SpriteDB::Shared() {
    if (const SpriteDB* loaded = World::Find<SpriteDB>())
        return *loaded;
    // An empty table is installed when loading fails, so later calls find it and do not try again.
    return World::Install<SpriteDB>(TryLoadData<SpriteDB>(DataConstants::GameBundle, "SpritesDB").value_or(SpriteDB()));
}

Sprite SpriteDB::GetSprite(std::string_view id) const {
    const Sprite* sprite = Sprites.Find(id);
    return sprite ? *sprite : Sprite();
}

} // namespace spades

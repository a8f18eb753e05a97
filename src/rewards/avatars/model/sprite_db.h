#pragma once

#include "base/udictionary.h"
#include "engine/widgets.h"

namespace spades {

// The asset "SpritesDB": the pictures that other tables name by id, such as avatars and league crests.
struct SpriteDB {
    UDictionary<std::string, Sprite> Sprites;

    // Loaded once and shared; empty when the asset is missing.
    static const SpriteDB& Shared();

    // Empty for an unknown id.
    Sprite GetSprite(std::string_view id) const;

    SPADES_RECORD(Sprites)
};

} // namespace spades

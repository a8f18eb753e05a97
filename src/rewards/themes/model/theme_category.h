#pragma once

#include "base/enum.h"

namespace spades {

// The table's background, card faces, card backs, and the disc behind an avatar.
SPADES_ENUM(EThemeCategory, BG, Front, Back, AvatarBG);

} // namespace spades

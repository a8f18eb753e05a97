#pragma once

#include <string>
#include <vector>

namespace spades::art {

/// A finished picture, and the name the game asks for it by: its bundle, then its path without the extension.
struct Sprite {
    std::string Name;
    std::string Text;
};

using Sprites = std::vector<Sprite>;

Sprites DrawCardFaces();
Sprites DrawCardBacks();
Sprites DrawTables();
Sprites DrawAvatarBackgrounds();
Sprites DrawCrests();
Sprites DrawBadges();

} // namespace spades::art

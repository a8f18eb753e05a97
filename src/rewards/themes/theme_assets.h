#pragma once

#include "engine/widgets.h"
#include "game/rules/card.h"

#include <optional>

// What a theme looks like. Its pictures lie in the bundle "themes", in its category's folder, under the theme's id; so
// Load gives nothing for a theme that is missing or of another category.
namespace spades {

struct FrontCardTheme {
    // The folder of the 52 faces.
    std::string Atlas;

    static std::optional<FrontCardTheme> Load(std::string_view id);

    // Empty for a card that has no face.
    Sprite GetCardSprite(int id) const;
    Sprite GetCardSprite(ECardSuit suit, ECardRank rank) const;
};

struct BackCardTheme {
    Sprite Back;

    static std::optional<BackCardTheme> Load(std::string_view id);
};

struct BGTheme {
    // Larger than any screen; show it cropped.
    Sprite BG;

    static std::optional<BGTheme> Load(std::string_view id);
};

struct AvatarBGTheme {
    Sprite Template;

    static std::optional<AvatarBGTheme> Load(std::string_view id);
};

} // namespace spades

#pragma once

#include "base/record.h"
#include "engine/widgets.h"
#include "rewards/themes/model/theme_category.h"

namespace spades {

// One entry of the theme catalogue.
struct Theme {
    std::string ID;
    EThemeCategory Category = EThemeCategory::BG;
    // False hides it everywhere.
    bool IsAvailable = true;
    // In diamonds; 0 or less is free.
    int Cost = 0;
    int Order = 0;
    Sprite Thumbnail;

    SPADES_RECORD(ID, Category, IsAvailable, Cost, Order, Thumbnail)
};

// Entries of the catalogue; they live as long as it does.
using ThemeList = std::vector<const Theme*>;

// The asset "ThemesDB". The defaults written here serve when the asset is missing.
struct ThemesDatabase {
    std::vector<Theme> Themes;
    std::string DefaultBackgroundThemeID = "BG00";
    std::string DefaultFrontCardThemeID = "FrontCardTheme03";
    std::string DefaultBackCardThemeID = "BackCardTheme02";
    std::string DefaultAvatarBGThemeID = "AvatarBG00";

    // Null when unknown.
    const Theme* GetTheme(std::string_view id) const {
        const auto found = std::ranges::find(Themes, id, &Theme::ID);
        return found == Themes.end() ? nullptr : &*found;
    }

    const std::string& DefaultOf(EThemeCategory category) const {
        const std::array defaults{&DefaultBackgroundThemeID, &DefaultFrontCardThemeID, &DefaultBackCardThemeID,
                                  &DefaultAvatarBGThemeID};
        return *defaults.at(static_cast<size_t>(category));
    }

    SPADES_RECORD(Themes, DefaultBackgroundThemeID, DefaultFrontCardThemeID, DefaultBackCardThemeID,
                  DefaultAvatarBGThemeID)
};

} // namespace spades

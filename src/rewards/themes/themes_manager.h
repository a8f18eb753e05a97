#pragma once

#include "foundation/singletons/scene_singleton.h"
#include "rewards/themes/theme_assets.h"
#include "rewards/themes/themes_data.h"
#include "rewards/themes/themes_database.h"

namespace spades {

// The theme catalogue, the player's collection and the choice in each category. Paying for a theme and announcing a
// new choice are the app store's business.
class ThemesManager : public SceneSingleton<ThemesManager>, public IInitializableManager {
public:
    // Loads the collection and brings it in step with the catalogue.
    void Init() override;
    void Init(std::optional<ThemesDatabase> catalogue);

    const std::string& SelectedThemeID(EThemeCategory category) const { return _Data.Choice(category); }
    const std::string& BackgroundThemeID() const { return SelectedThemeID(EThemeCategory::BG); }
    const std::string& FrontCardThemeID() const { return SelectedThemeID(EThemeCategory::Front); }
    const std::string& BackCardThemeID() const { return SelectedThemeID(EThemeCategory::Back); }
    const std::string& AvatarBgThemeID() const { return SelectedThemeID(EThemeCategory::AvatarBG); }

    const std::string& DefaultBackgroundThemeID() const { return _DB.DefaultBackgroundThemeID; }
    const std::string& DefaultFrontCardThemeID() const { return _DB.DefaultFrontCardThemeID; }
    const std::string& DefaultBackCardThemeID() const { return _DB.DefaultBackCardThemeID; }
    const std::string& DefaultAvatarBgThemeID() const { return _DB.DefaultAvatarBGThemeID; }

    const Theme* GetTheme(std::string_view id) const { return _DB.GetTheme(id); }
    std::optional<EThemeCategory> GetThemeCategory(std::string_view id) const;
    // Whether the catalogue knows it and its pictures are in the bundle.
    bool HasAsset(std::string_view id) const;
    // Empty for a theme without its pictures.
    Sprite GetThumbnail(std::string_view id) const { return HasAsset(id) ? GetTheme(id)->Thumbnail : Sprite(); }
    bool HasTheme(std::string_view id) const { return _Data.HasTheme(id); }
    bool IsThemeAvailable(std::string_view id) const;
    bool IsThemeUnlocked(std::string_view id) const { return _Data.IsThemeUnlocked(id); }
    bool IsThemeAvailableAndUnlocked(std::string_view id) const { return IsThemeAvailable(id) && IsThemeUnlocked(id); }
    bool IsThemeAvailableAndLocked(std::string_view id) const { return IsThemeAvailable(id) && !IsThemeUnlocked(id); }

    void UnlockTheme(std::string_view id);

    // A locked or unknown theme is not selected. The id is not tested against the category.
    void SetTheme(EThemeCategory category, const std::string& id);
    void SetBackgroundTheme(const std::string& id) { SetTheme(EThemeCategory::BG, id); }
    void SetFrontCardTheme(const std::string& id) { SetTheme(EThemeCategory::Front, id); }
    void SetBackCardTheme(const std::string& id) { SetTheme(EThemeCategory::Back, id); }
    void SetAvatarBGTheme(const std::string& id) { SetTheme(EThemeCategory::AvatarBG, id); }

    // Of the selected theme, or of the one named; nothing when it is missing.
    std::optional<BGTheme> GetBackgroundThemeAsset() const { return BGTheme::Load(BackgroundThemeID()); }
    std::optional<FrontCardTheme> GetFrontCardThemeAsset() const { return FrontCardTheme::Load(FrontCardThemeID()); }
    std::optional<BackCardTheme> GetBackCardThemeAsset() const { return BackCardTheme::Load(BackCardThemeID()); }
    std::optional<AvatarBGTheme> GetAvatarBGThemeAsset() const { return AvatarBGTheme::Load(AvatarBgThemeID()); }
    static std::optional<BGTheme> GetBackgroundThemeAsset(std::string_view id) { return BGTheme::Load(id); }
    static std::optional<FrontCardTheme> GetFrontCardThemeAsset(std::string_view id) {
        return FrontCardTheme::Load(id);
    }
    static std::optional<BackCardTheme> GetBackCardThemeAsset(std::string_view id) { return BackCardTheme::Load(id); }
    static std::optional<AvatarBGTheme> GetAvatarBGThemeAsset(std::string_view id) { return AvatarBGTheme::Load(id); }

    // Ties keep the order of the catalogue. The pickers list by cost.
    ThemeList GetAvailableThemes(EThemeCategory category) const;
    ThemeList GetAvailableThemesOrderByAscending(EThemeCategory category) const {
        return Sorted(category, &Theme::Order);
    }
    ThemeList GetAvailableThemesOrderByCostAscending(EThemeCategory category) const {
        return Sorted(category, &Theme::Cost);
    }

private:
    void CheckForNewThemes();
    ThemeList Sorted(EThemeCategory category, int Theme::*key) const;

    ThemesDatabase _DB;
    ThemesData _Data;
};

} // namespace spades

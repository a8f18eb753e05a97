/*
 * Reconciles the saved theme collection with the catalogue and answers queries that need both.
 * Init must run first: it sets the catalogue, loads the save file and then checks the records and
 * choices against the catalogue. Prices, categories and availability come from the catalogue,
 * unlock flags and choices from the save file.
 */
#include "rewards/themes/themes_manager.h"

#include "foundation/assets/asset_bundle_manager.h"
#include "services/analytics/analytics_manager.h"

namespace spades {

void ThemesManager::Init() {
    Init(TryLoadData<ThemesDatabase>(DataConstants::GameBundle, "ThemesDB"));
}

void ThemesManager::Init(std::optional<ThemesDatabase> catalogue) {
    _DB = catalogue.value_or(ThemesDatabase());
    _Data = ThemesData::LoadOrReset(
        ThemesData::FileName,
        AnalyticsManager::FailureReporter("[ThemesManager] Failed to load themes data: {0} -> {1}"));
    _Data.Init();
    try {
        // Thrown into the handler below so that a missing catalogue is logged the same way as a
        // failed check.
        if (!catalogue)
            throw Error("The theme catalogue is missing");
        CheckForNewThemes();
    } catch (const std::exception& error) {
        AnalyticsManager::LogFailure("[ThemesManager] Failed to CheckForNewThemes: {0} -> {1}", error);
        // Without a catalogue the saved choices stay untouched; with one, a failed check puts
        // every category back to its default.
        if (catalogue)
            for (const auto category :
                 {EThemeCategory::BG, EThemeCategory::Front, EThemeCategory::AvatarBG, EThemeCategory::Back})
                _Data.SetChoice(category, _DB.DefaultOf(category));
    }
}

void ThemesManager::CheckForNewThemes() {
    for (const Theme& theme : _DB.Themes) {
        if (!theme.IsAvailable) {
            // The unlock flag goes with the record, so a theme that becomes available again starts
            // as a new one, locked unless it is free.
            _Data.RemoveTheme(theme.ID, false);
        } else if (!HasTheme(theme.ID)) {
            _Data.AddTheme(theme.ID, false);
            if (theme.Cost <= 0)
                _Data.UnlockTheme(theme.ID, false);
        }
    }
    // Comes after the loop, so that a choice whose record was just removed falls back to the
    // default.
    for (const EThemeCategory category : EnumValues<EThemeCategory>())
        if (!HasTheme(SelectedThemeID(category)))
            _Data.SetChoice(category, _DB.DefaultOf(category));
    // SetChoice saves too, but it may not have run, and the records above were changed without
    // saving.
    _Data.Save();
}

std::optional<EThemeCategory> ThemesManager::GetThemeCategory(std::string_view id) const {
    const Theme* theme = GetTheme(id);
    return theme ? std::optional(theme->Category) : std::nullopt;
}

bool ThemesManager::HasAsset(std::string_view id) const {
    const std::optional<EThemeCategory> category = GetThemeCategory(id);
    // An unknown id has no category, and an empty optional equals none of these, so the result is
    // false.
    return (category == EThemeCategory::BG && BGTheme::Load(id)) ||
           (category == EThemeCategory::Front && FrontCardTheme::Load(id)) ||
           (category == EThemeCategory::Back && BackCardTheme::Load(id)) ||
           (category == EThemeCategory::AvatarBG && AvatarBGTheme::Load(id));
}

bool ThemesManager::IsThemeAvailable(std::string_view id) const {
    const Theme* theme = GetTheme(id);
    return theme && theme->IsAvailable;
}

void ThemesManager::UnlockTheme(std::string_view id) {
    // The id must be in the catalogue and have a record; otherwise nothing is changed or saved.
    if (GetTheme(id) && HasTheme(id))
        _Data.UnlockTheme(id, true);
}

void ThemesManager::SetTheme(EThemeCategory category, const std::string& id) {
    if (IsThemeUnlocked(id))
        _Data.SetChoice(category, id);
}

// The pointers lead into _DB, so a list must not be kept across another Init.
ThemeList ThemesManager::GetAvailableThemes(EThemeCategory category) const {
    ThemeList list;
    for (const Theme& theme : _DB.Themes)
        if (theme.IsAvailable && theme.Category == category)
            list.push_back(&theme);
    return list;
}

ThemeList ThemesManager::Sorted(EThemeCategory category, int Theme::*key) const {
    ThemeList list = GetAvailableThemes(category);
    // Stable, so equal keys keep the catalogue's order: costs 50, 0, 50 become 0, then the first
    // 50, then the second.
    std::ranges::stable_sort(list, {}, key);
    return list;
}

} // namespace spades

/*
 * Builds the picker's entries from the theme manager's current state and turns a tap into an
 * event. Unlocked and selected flags are copied into each entry, so a change shows only after the
 * entries are read again.
 */
#include "rewards/themes/screens/ui_theme_scroller.h"

#include "app/model/app_events.h"
#include "foundation/flux/dispatcher.h"
#include "rewards/themes/themes_manager.h"

namespace spades {

std::vector<PickerEntry> UIThemeScroller::ReadEntries() const {
    const ThemesManager& themes = ThemesManager::Instance();
    std::vector<PickerEntry> entries;
    for (const Theme* theme : themes.GetAvailableThemesOrderByCostAscending(_Category))
        entries.push_back({theme->ID, themes.GetThumbnail(theme->ID), theme->Cost, themes.IsThemeUnlocked(theme->ID),
                           theme->ID == themes.SelectedThemeID(_Category)});
    return entries;
}

void UIThemeScroller::Select(const PickerEntry& entry) {
    Dispatcher::Dispatch(ThemeSelectedEvent{_Category, entry.ID, entry.Cost});
}

} // namespace spades

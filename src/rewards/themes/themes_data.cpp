/*
 * Keeps the unlock flags and the four choices, and saves after changes. SlotOf links a category to
 * the field that holds its choice and to its analytics property, so reading and setting a choice
 * need no case for each category.
 */
#include "rewards/themes/themes_data.h"

#include "services/analytics/analytics_manager.h"

#include <utility>

namespace spades {

const ThemesData::Slot& ThemesData::SlotOf(EThemeCategory category) {
    // In the order of EThemeCategory, whose value is the index. A value beyond the table makes at
    // throw.
    static constexpr std::array<Slot, 4> kSlots{{{&ThemesData::_BackgroundTheme, "USER_BACKGROUND"},
                                                 {&ThemesData::_CardFrontTheme, "USER_CARD_FACE"},
                                                 {&ThemesData::_CardBackTheme, "USER_CARD_BACK"},
                                                 {&ThemesData::_AvatarBGTheme, "USER_AVATAR_BG"}}};
    return kSlots.at(static_cast<size_t>(category));
}

void ThemesData::Init() {
    if (std::exchange(_Initialized, true))
        return;
    _Themes.Clear();
    _CurrentVersion = VERSION;
    Save();
}

bool ThemesData::IsThemeUnlocked(std::string_view id) const {
    // A missing record and a locked one both give false.
    const bool* unlocked = _Themes.Find(id);
    return unlocked && *unlocked;
}

void ThemesData::AddTheme(const std::string& id, bool save) {
    // An existing record is left alone, so adding a theme again can't lock it.
    if (!HasTheme(id))
        _Themes.Add(id, false);
    if (save)
        Save();
}

void ThemesData::AddThemes(const std::vector<std::string>& ids) {
    // Saving is held back in the loop so that the file is written once.
    for (const std::string& id : ids)
        AddTheme(id, false);
    Save();
}

void ThemesData::RemoveTheme(const std::string& id, bool save) {
    _Themes.Remove(id);
    if (save)
        Save();
}

void ThemesData::UnlockTheme(std::string_view id, bool save) {
    if (bool* unlocked = _Themes.Find(id))
        *unlocked = true;
    if (save)
        Save();
}

void ThemesData::SetChoice(EThemeCategory category, const std::string& id) {
    const Slot& slot = SlotOf(category);
    this->*slot.Field = id;
    Save();
    AnalyticsManager::SetUserProperty(slot.UserProperty, id);
}

} // namespace spades

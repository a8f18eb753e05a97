#pragma once

#include "base/udictionary.h"
#include "foundation/persistence/persistent_data_helper.h"
#include "rewards/themes/model/theme_category.h"

namespace spades {

// The save file of the theme collection: whether each available theme is unlocked, and the choice in each category.
// Every change is saved at once unless the caller says otherwise.
class ThemesData : public PersistentDataHelper<ThemesData> {
public:
    static constexpr std::string_view FileName = "ThemesData";
    static constexpr int VERSION = 1;

    void Init();

    bool HasTheme(std::string_view id) const { return _Themes.ContainsKey(id); }
    bool IsThemeUnlocked(std::string_view id) const;

    // A new record is locked.
    void AddTheme(const std::string& id, bool save);
    void AddThemes(const std::vector<std::string>& ids);
    void RemoveTheme(const std::string& id, bool save);
    // An id without a record stays without one.
    void UnlockTheme(std::string_view id, bool save);

    const std::string& Choice(EThemeCategory category) const { return this->*SlotOf(category).Field; }
    // Also tells analytics the choice.
    void SetChoice(EThemeCategory category, const std::string& id);

    SPADES_RECORD(_Themes, _CardFrontTheme, _CardBackTheme, _BackgroundTheme, _AvatarBGTheme, _Initialized,
                  _CurrentVersion)

private:
    struct Slot {
        std::string ThemesData::*Field;
        std::string_view UserProperty;
    };
    static const Slot& SlotOf(EThemeCategory category);

    UDictionary<std::string, bool> _Themes;
    std::string _CardFrontTheme;
    std::string _CardBackTheme;
    std::string _BackgroundTheme;
    std::string _AvatarBGTheme;
    bool _Initialized = false;
    int _CurrentVersion = 0;
};

} // namespace spades

#pragma once

#include "engine/signal.h"
#include "foundation/localization/localization_database.h"
#include "foundation/singletons/scene_singleton.h"
#include "platform/culture.h"

#include <unordered_map>

namespace spades {

// The current language with its texts, font and culture. From its creation on, every label whose template names a
// text key shows that text and follows changes of language. Most code needs only localization.h.
class LocalizationManager final : public SceneSingleton<LocalizationManager> {
public:
    static constexpr std::string_view DefaultLanguageCode = "en";

    struct Language {
        std::string Code;
        std::string Name;
        // One that has the letters of its name. Empty when it could not be loaded.
        std::string FontFamily;
    };

    // With the database that ships with the game.
    LocalizationManager();
    explicit LocalizationManager(LocalizationDatabase database);

    // A code that is unknown or switched off means the default language.
    void ChangeLanguage(std::string_view languageCode = DefaultLanguageCode);

    // "[NAME]" for a missing or empty text, so that a gap in a translation shows.
    std::string GetTextValue(LocalizationKeyEnum key) const;
    // By the key's name. An empty text stays empty.
    std::string GetTextValue(std::string_view key) const;

    // The code must match exactly, in lower case.
    bool IsLanguageSupported(std::string_view languageCode) const;
    std::vector<Language> GetSupportedLanguages() const;

    const std::string& CurrentLanguageCode() const { return _CurrentLanguageCode; }
    const std::string& CurrentLanguageName() const { return _CurrentData.LanguageName; }
    bool IsLanguageRTL() const { return _CurrentData.IsRTL; }
    // Nothing when the font could not be loaded.
    const std::optional<FontData>& CurrentFontData() const { return _CurrentFontData; }
    // The invariant culture when the code names none.
    const Culture& GetCulture();

    // Called after every change of language, until the owner ends or unregisters.
    void RegisterCallback(const Owner& owner, std::function<void()> listener);
    void UnregisterCallback(const Owner& owner) { _OnLanguageChange.Disconnect(owner); }

private:
    void Initialize() override;
    void LoadTexts();
    void LoadFont();
    std::optional<FontData> FontOf(const LocalizationData& language) const;

    LocalizationDatabase _Database;
    std::string _CurrentLanguageCode;
    LocalizationData _CurrentData;
    // By the hash of the key's name.
    std::unordered_map<int, std::string> _Texts;
    std::optional<FontData> _CurrentFontData;
    std::optional<Culture> _Culture;
    Signal<> _OnLanguageChange;
};

} // namespace spades

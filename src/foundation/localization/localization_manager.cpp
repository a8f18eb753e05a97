/*
 * Loads one language at a time from the asset bundles and tells listeners when it changes.
 * ChangeLanguage settles on a code, replaces the texts and font, drops the old culture, and only
 * then raises the signal, on which labels fetch their texts again. Texts lie in one map under the
 * hash of the key's name, which both lookups share. The constructors only store the database, so
 * no text is found until Initialize has run.
 */
#include "foundation/localization/localization_manager.h"

#include "base/log.h"
#include "engine/display.h"
#include "engine/scene.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/localization/localization_auto_updater.h"

namespace spades {
namespace {

constexpr std::string_view kTextsBundle = "texts";

std::optional<Asset> FindAsset(std::string_view bundle, std::string_view name) {
    return AssetBundleManager::Instance().LoadAsset(bundle, name);
}

LocalizationDatabase ShippedDatabase() {
    auto database = LoadData<LocalizationDatabase>(kTextsBundle, "LocalizationDatabase");
    // A language whose text file is not in the bundle is switched off, and so not offered; one
    // that the database disables stays disabled.
    for (auto& [code, language] : database.Localizations)
        language.IsDisabled |= !FindAsset(kTextsBundle, code);
    return database;
}

} // namespace

LocalizationManager::LocalizationManager() : LocalizationManager(ShippedDatabase()) {}

LocalizationManager::LocalizationManager(LocalizationDatabase database) : _Database(std::move(database)) {}

void LocalizationManager::Initialize() {
    // Texts come first, because labels attached below ask for theirs as they awake.
    ChangeLanguage();
    Scene().OnInstantiated.Connect(*this, LocalizationAutoUpdater::AttachToLabels);
    // The splash screen is up before this manager.
    LocalizationAutoUpdater::AttachToLabels(Scene().ActiveRoot());
}

void LocalizationManager::ChangeLanguage(std::string_view languageCode) {
    // A first call must get through even with an empty code, which would otherwise equal the unset
    // one and load nothing.
    if (!_CurrentLanguageCode.empty() && languageCode == _CurrentLanguageCode)
        return;
    _CurrentLanguageCode = ToLowerAscii(languageCode);
    if (!IsLanguageSupported(_CurrentLanguageCode))
        _CurrentLanguageCode = DefaultLanguageCode;
    _CurrentData = _Database.Localizations[_CurrentLanguageCode];
    LoadTexts();
    LoadFont();
    // Reset before the signal, so that listeners get the new culture. References handed out by
    // GetCulture end here.
    _Culture.reset();
    _OnLanguageChange.Raise();
}

void LocalizationManager::LoadTexts() {
    _Texts.clear();
    if (const std::optional<Asset> file = FindAsset(kTextsBundle, _CurrentLanguageCode))
        for (auto& [key, text] : FromJson<std::map<std::string, std::string>>(file->Bytes()))
            _Texts[NameHash(key)] = std::move(text);
}

std::optional<FontData> LocalizationManager::FontOf(const LocalizationData& language) const {
    const std::string& named = language.FontAssetName;
    const auto asset = FindAsset(_Database.FontBundleName, named.empty() ? _Database.DefaultFontData : named);
    return asset ? TryFromJson<FontData>(asset->Bytes()) : std::nullopt;
}

void LocalizationManager::LoadFont() {
    _CurrentFontData = FontOf(_CurrentData);
    // Without font data this is skipped, and the display's default font is left as it was.
    if (_CurrentFontData)
        Display::SetDefaultFont(_CurrentFontData->Family);
}

std::string LocalizationManager::GetTextValue(LocalizationKeyEnum key) const {
    // The enum's values must equal NameHash of their names, since LoadTexts stores by that hash.
    const auto found = _Texts.find(static_cast<int>(key));
    return found == _Texts.end() || found->second.empty() ? Format("[{0}]", key) : found->second;
}

std::string LocalizationManager::GetTextValue(std::string_view key) const {
    const auto found = _Texts.find(NameHash(key));
    return found == _Texts.end() ? Format("[{0}]", key) : found->second;
}

bool LocalizationManager::IsLanguageSupported(std::string_view languageCode) const {
    const LocalizationData* language = _Database.Localizations.Find(languageCode);
    return language && !language->IsDisabled;
}

std::vector<LocalizationManager::Language> LocalizationManager::GetSupportedLanguages() const {
    std::vector<Language> languages;
    for (const auto& [code, language] : _Database.Localizations)
        if (!language.IsDisabled)
            languages.push_back({code, language.LanguageName, FontOf(language).value_or(FontData{}).Family});
    return languages;
}

const Culture& LocalizationManager::GetCulture() {
    // The fallback is stored too, so a failed lookup is not repeated until the language changes.
    if (!_Culture)
        _Culture = Culture::FindSpecific(_CurrentLanguageCode).value_or(Culture());
    return *_Culture;
}

void LocalizationManager::RegisterCallback(const Owner& owner, std::function<void()> listener) {
    if (listener)
        _OnLanguageChange.Connect(owner, std::move(listener));
}

} // namespace spades

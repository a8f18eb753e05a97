/*
 * Builds one button for each supported language while the screen is constructed, and turns a tap
 * into a language event before closing.
 */
#include "ui/menus/settings/ui_language_screen.h"

#include "app/model/app_events.h"
#include "foundation/localization/localization_manager.h"

namespace spades {

UILanguageScreen::UILanguageScreen() : AUIPopup(PopupSounds::None) {
    const LocalizationManager& localization = LocalizationManager::Instance();
    const Node list = Part("Languages");
    for (const auto& language : localization.GetSupportedLanguages()) {
        const Button choice = list.Spawn("cell");
        choice.SetName(language.Code);
        choice.Caption().Set("family", language.FontFamily);
        choice.Caption().SetText(language.Name);
        choice.Set("selected", language.Code == localization.CurrentLanguageCode());
        // The code is copied into the handler, which outlives the loop's reference to the
        // language. A tap on the current language sends the event too.
        choice.OnClick(*this, [this, iso = language.Code] { ChangeLanguage(iso); });
    }
}

void UILanguageScreen::ChangeLanguage(const std::string& iso) {
    Dispatcher::Dispatch(ChangeLanguageEvent{iso});
    OnClose();
}

} // namespace spades

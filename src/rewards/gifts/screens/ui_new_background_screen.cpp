/*
 * Fills the offer with the given table and four sample cards, and carries out the player's answer.
 * Either button closes the popup, acts, and then goes through NoteAnswer, which logs the choice
 * and records that the offer was received.
 */
#include "rewards/gifts/screens/ui_new_background_screen.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "rewards/themes/themes_manager.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

void NoteAnswer(AnalyticsEvent answer, const std::string& themeID) {
    AnalyticsManager::LogEvent(answer, {{AnalyticsParam::ID, themeID}});
    Tamsel::SetAndSave(Tamsel::ReceivedOffer());
}

} // namespace

UINewBackgroundScreen::UINewBackgroundScreen() {
    Bind("OpenThemes", &UINewBackgroundScreen::OpenThemes);
    Bind("Apply", &UINewBackgroundScreen::ApplyTheme);
}

void UINewBackgroundScreen::Fill(const std::any& data) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // and _Data then keeps what it had.
    if (const auto* gift = std::any_cast<UINewBackgroundScreenData>(&data))
        _Data = *gift;
    if (const std::optional<BGTheme> table = ThemesManager::GetBackgroundThemeAsset(_Data.ThemeID))
        _ThemePlaceholder.SetSprite(table->BG);
    // The faces come from the theme manager and not from the payload, since the gift changes the
    // table only. Without the asset the template's pictures remain.
    if (const std::optional<FrontCardTheme> faces = ThemesManager::Instance().GetFrontCardThemeAsset()) {
        _LeftCard.SetSprite(faces->GetCardSprite(ECardSuit::Hearts, ECardRank::Ten));
        _TopCard.SetSprite(faces->GetCardSprite(ECardSuit::Hearts, ECardRank::Two));
        _RightCard.SetSprite(faces->GetCardSprite(ECardSuit::Hearts, ECardRank::Queen));
        _BottomCard.SetSprite(faces->GetCardSprite(ECardSuit::Spades, ECardRank::Ace));
    }
}

void UINewBackgroundScreen::OpenThemes() {
    OnClose();
    PushScreen(ScreenIDs::Themes, Layers::Themes);
    NoteAnswer(AnalyticsEvent::OfferTheme_OpenThemes, _Data.ThemeID);
}

void UINewBackgroundScreen::ApplyTheme() {
    OnClose();
    // The theme isn't set here; the event asks for it, marked as coming from an offer.
    Dispatcher::Dispatch(ThemeSelectedEvent{.Category = _Data.Category, .ID = _Data.ThemeID, .FromOffer = true});
    NoteAnswer(AnalyticsEvent::OfferTheme_ApplyTheme, _Data.ThemeID);
}

} // namespace spades

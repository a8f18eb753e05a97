/*
 * Shows the player's identity, league and results, and opens the screens that change them. Fill
 * starts observing the app store, pauses the game if asked to and draws everything from the saved
 * records and managers. Later store events only redraw the figures through RenderProfileStats. The
 * pause taken in Fill is given back once the pop has finished. Opening the avatar picker raises
 * the avatar above it, and the picker's closing puts it back.
 */
#include "ui/menus/profile/ui_profile_screen.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"
#include "game/model/game_events.h"
#include "progression/leagues/model/league_looks.h"
#include "progression/levels/level_manager.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/avatars/model/sprite_db.h"
#include "rewards/countries/country_database.h"
#include "rewards/themes/themes_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/navigation/ui_manager.h"

#include <cmath>

namespace spades {
namespace {

constexpr Color kBadScoreColor{1, 170 / 255.f, 123 / 255.f};
constexpr Color kGoodScoreColor{135 / 255.f, 1, 105 / 255.f};
constexpr double kGoodWinRate = 50;

void Open(ScreenID id, int layer, AnalyticsEvent event) {
    PushScreen(id, layer);
    AnalyticsManager::LogEvent(event);
}

} // namespace

UIProfileScreen::UIProfileScreen() {
    using enum AnalyticsEvent;
    Bind("ChangeName", [] { Open(ScreenIDs::UserName, Layers::UserName, ProfileClickedChangeName); });
    Bind("ChangeCountry", [] { Open(ScreenIDs::CountryScreen, Layers::Country, ProfileClickedCountry); });
    Bind("Themes", [this] { Open(ScreenIDs::Themes, Layer() + 1, ThemesMenuClicked); });
    Bind("Badges", [this] { Open(ScreenIDs::BadgesScreen, Layer() + 1, BadgesMenuClicked); });

    // This listens for the picker's closing rather than for the tap that closes it, so the avatar
    // drops back however the picker was closed.
    UIManager::Instance().OnScreenClosed.Connect(*this, [this](ScreenID id) {
        if (id == ScreenIDs::AvatarSelectionScreen)
            _AvatarCanvas.ClearSortingOrder();
    });
    // The counterpart of PauseGame in Fill: both depend on OpenFromMenu, so a profile that did not
    // pause the game does not resume it.
    OnPopFinished.Connect(*this, [this](AUIScreen&) {
        if (_Data.OpenFromMenu)
            ResumeGameUnlessHeld();
    });
}

void UIProfileScreen::Fill(const std::any& data) {
    ObserveAppStore();
    if (const auto* payload = std::any_cast<UIProfileScreenData>(&data))
        _Data = *payload;
    if (_Data.OpenFromMenu)
        PauseGame();
    ScrollToTop();
    RenderProfileStats();
    _Panels.FoldAll();
    _Panels.Show();
}

void UIProfileScreen::OnPop() {
    AUIPopup::OnPop();
    // Leaves the content scrolled to its end: 1500 of content in a view 900 high gives 600, while
    // 700 gives 0 rather than a negative offset.
    _Scroll.Set("contentY", std::max(0.f, _Scroll.GetFloat("contentHeight") - _Scroll.Size().y));
}

void UIProfileScreen::Refresh(IFluxEvent event) {
    // These are the events that can change something drawn here; others cause no redraw.
    if (event.Is<SelectAvatarEvent, AvatarPurchasedEvent, UserInfoChangedEvent, ChangedThemeEvt, ThemeBoughtEvt>())
        RenderProfileStats();
}

void UIProfileScreen::RenderProfileStats() const {
    _AvatarImg.SetSprite(AvatarManager::Instance().GetSprite(AvatarManager::Instance().SvAvatarID()));
    // With no disc for the theme, the background keeps the picture it has.
    if (const auto disc = ThemesManager::Instance().GetAvatarBGThemeAsset())
        _AvatarBG.SetSprite(disc->Template);
    _CountryImg.SetSprite(CountryDatabase::GetFlag(Tamsel::CountryCode().Value()));
    _NamePlaceholderTxt.SetText(Tamsel::UserName().Value());
    _XpBar.ShowXP();

    // Both are needed: a league record does not show the section to a player below kLeaguesLevel.
    const bool inLeague = LevelManager::Instance().CurrentLvl() >= kLeaguesLevel && Tamsel::IsUserInLeague().Value();
    _LeagueContainer.SetActive(inLeague);
    if (inLeague)
        UpdateRankUI();

    _RoundsPlayedTxt.SetText(Tamsel::RoundsPlayed());
    _GamesPlayedTxt.SetText(Tamsel::GamesPlayed());
    RenderWinRate();
}

void UIProfileScreen::RenderWinRate() const {
    const int played = Tamsel::GamesPlayed();
    // No games played counts as 0%, which avoids a division by zero. The 100.0 keeps the fraction
    // that integer division would drop.
    const double rate = played > 0 ? 100.0 * Tamsel::GamesWon().Value() / played : 0;
    _RoundsWinPctTxt.SetText(Format("{0}%", std::lround(rate)));
    // The colour goes by the exact rate, not the rounded text: 199 wins in 400 games is 49.75,
    // which reads 50% but gets the bad colour.
    _RoundsWinPctTxt.SetColor(rate >= kGoodWinRate ? kGoodScoreColor : kBadScoreColor);
}

void UIProfileScreen::UpdateRankUI() const {
    const LeagueLook* look = FindLeagueLook(Tamsel::LeagueTier());
    // For a tier without a look, the name and badges stay as they were.
    if (!look)
        return;
    const SpriteDB& sprites = SpriteDB::Shared();
    SetLocalizedText(_LeagueNameTxt, look->Name);
    _TierBadgeImg.SetSprite(sprites.GetSprite(look->Badge));
    _TierBadgeShadowImg.SetSprite(sprites.GetSprite(look->Shadow));
    _TierBadgeDropShadowImg.SetSprite(sprites.GetSprite(look->DropShadow));
}

void UIProfileScreen::OpenChangeAvatar() {
    const AUIScreen* top = UIManager::Instance().GetTopScreen();
    // The avatar stays in front of the picker and can still be tapped, so a second tap closes the
    // picker instead of opening another.
    if (top && top->Id() == ScreenIDs::AvatarSelectionScreen)
        return Dispatcher::Dispatch(PopScreenEvent{});
    Open(ScreenIDs::AvatarSelectionScreen, Layers::AvatarSelection, AnalyticsEvent::ProfileClickedAvatar);
    // One above the layer the picker was just given, or the picker would cover the avatar.
    _AvatarCanvas.SetSortingOrder(Layers::AvatarSelection + 1);
    ScrollToTop();
}

} // namespace spades

#pragma once

#include "app/model/screen_payloads.h"
#include "progression/levels/widgets/ui_xp_bar_renderer.h"
#include "ui/menus/profile/ui_statistics_panels.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// Who the player is and how they have done, with the ways to change name, avatar and country. Opened over the running
// game, it pauses it. While the avatar picker is open the avatar stays in front of it, to show the choice.
class UIProfileScreen : public AUIPopup {
public:
    UIProfileScreen();

    void OnPop() override;
    void Refresh(IFluxEvent event) override;

private:
    void Fill(const std::any& data) override;
    void RenderProfileStats() const;
    void RenderWinRate() const;
    void UpdateRankUI() const;
    void OpenChangeAvatar();
    void ScrollToTop() const { _Scroll.Set("contentY", 0); }

    Node _Scroll = Part("Scroll");
    Button _AvatarCanvas = Bind("ChangeAvatar", &UIProfileScreen::OpenChangeAvatar);
    Image _AvatarImg = Part("ChangeAvatar/Picture");
    Image _AvatarBG = Part("ChangeAvatar/Background");
    Image _CountryImg = Part("Flag");
    Label _NamePlaceholderTxt = Part("PlayerName");
    UIXPBarRenderer& _XpBar = Part("XpBar").Add<UIXPBarRenderer>();
    Node _LeagueContainer = Part("League");
    Label _LeagueNameTxt = Part("LeagueName");
    Image _TierBadgeImg = Part("TierBadge");
    Image _TierBadgeShadowImg = Part("TierBadgeShadow");
    Image _TierBadgeDropShadowImg = Part("TierBadgeDropShadow");
    Label _RoundsPlayedTxt = Part("RoundsPlayed/Value");
    Label _GamesPlayedTxt = Part("GamesPlayed/Value");
    Label _RoundsWinPctTxt = Part("WinRate/Value");
    UIStatisticsPanels& _Panels = Part("Panels").Add<UIStatisticsPanels>(_Scroll);
    UIProfileScreenData _Data;
};

} // namespace spades

#pragma once

#include "progression/leagues/screens/league_views.h"
#include "progression/levels/widgets/ui_xp_bar_renderer.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

struct UIPromotionData {
    ELeagueType NewLeague = ELeagueType::None;
    // In experience.
    int Prize = 0;
};

// Celebrates a move up and flies its prize to the experience bar. The prize is the one that LeaguesManager owes, so it
// is paid once however early the screen is closed.
class UIPromotionLeagueScreen : public AUIPopup {
public:
    void OnPop() override;

private:
    void Fill(const std::any& data) override;
    Routine AwardXp();
    void SetButtonsInteractable(bool interactable);

    UILeagueCrest _Crest{Self()};
    Label _PrizeTxt = Part("Prize/Value");
    UIXPBarRenderer& _XpBar = Part("XpBar").Add<UIXPBarRenderer>();
    std::array<Button, 2> _Buttons{Part("Close"), Bind("Continue", &UIPromotionLeagueScreen::OnClose)};
    RoutineSlot _AwardXpRoutine;
};

} // namespace spades

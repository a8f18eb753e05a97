#pragma once

#include "table/screens/ui_game_buttons.h"
#include "table/screens/ui_round_complete_banner.h"
#include "table/screens/ui_team_panel.h"
#include "table/seats/ui_seats_renderer.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// Lies over the card table for as long as there is a game, and stays from one game to the next. It holds no rules: it
// follows the two stores, and has its panels, buttons and banners show what they say.
class UIGameScreen : public AUIScreen {
public:
    void OnPush(const std::any& data) override;
    void OnPop() override;
    void OnClose() override {}
    void OnFocus() override { _Buttons.Self().ClearSortingOrder(); }
    void Refresh(IFluxEvent event) override;

private:
    void Start() override { SetBackground(); }
    void OnDisable() override { _BlockerHandle.Stop(); }

    void OnAppEvent(IFluxEvent event);
    void OnGameEvent(IFluxEvent event, const GameState& game);
    void OnPhase(EGamePhase phase);

    void Setup();
    void Load();
    void PlayIntroAnim(EGamePhase phase);
    Routine AnimIntro();
    // Plays the clip's variant for the shape of the screen, and answers its length.
    float PlayOverlayClip(std::string_view clip, std::string_view ending = {});
    void ShowPanelsWithBags();
    void UpdateCurrentScore();
    void ShowRoundComplete();
    Routine PlaySpadesBroken();

    void ReportTeamPositions();
    void ReportPositionsAfter(double seconds);
    void SetBackground();
    void SetCanvasButtonVisible(double delay);
    Routine UpdateBlocker();

    UITeamPanel* AddPanel(std::string_view part, int teamID);

    Image _Background = Part("Felt");
    ClipPlayer _Overlay = Part("Overlay");
    Node _Intro = Part("Intro");
    const std::array<UITeamPanel*, 2> _Panels{AddPanel("OurPanel", 1), AddPanel("TheirPanel", 2)};
    UISeatsRenderer& _Seats = Part("Seats").Add<UISeatsRenderer>();
    UIGameButtons& _Buttons = Part("Buttons").Add<UIGameButtons>();
    UIRoundCompleteBanner& _RoundComplete = Part("RoundComplete").Add<UIRoundCompleteBanner>();
    ClipPlayer _Spades = Part("SpadesBroken");
    Node _Blocker = Part("Blocker");
    RoutineSlot _IntroHandle;
    RoutineSlot _BlockerHandle;
};

} // namespace spades

/*
 * Both popups pause the game when they are filled and try to resume it from OnPopFinished, so the
 * hold lasts through the closing and not just until the tap. The disconnect popup does not resume
 * when its own menu button closed it, which it remembers in _OpenedMainMenu.
 */
#include "table/screens/results/ui_pausing_popups.h"

#include "foundation/localization/localization.h"
#include "game/flow/game_store.h"
#include "services/analytics/analytics_manager.h"
#include "table/seats/seat_portrait.h"

namespace spades {

UIGameScoreScreen::UIGameScoreScreen() {
    OnPopFinished.Connect(*this, [](AUIScreen&) { ResumeGameUnlessHeld(); });
}

void UIGameScoreScreen::Fill(const std::any&) {
    try {
        if (const Game* game = GameStore::RunningGame())
            ShowScore(*game);
    } catch (const std::exception& error) {
        AnalyticsManager::LogFailure("[UIGameScoreScreen] OnPush failed: {0} => {1}", error);
    }
    // Stands after the try block, so the game is paused even when showing the score threw or no
    // game was running.
    PauseGame();
}

void UIGameScoreScreen::ShowScore(const Game& game) {
    _OurScore.SetText(game.Team1().GameStats().Score);
    _TheirScore.SetText(game.Team2().GameStats().Score);
    SetLocalizedText(_RulesTxt, Text::TEAM_POINTS_MSG, game.WinScore());
    SeatPortrait::ShowAll(Self());
}

UIGameDisconnectScreen::UIGameDisconnectScreen() {
    OnPopFinished.Connect(*this, [this](AUIScreen&) { Resume(); });
}

void UIGameDisconnectScreen::Fill(const std::any&) {
    // Cleared on every push, or a menu choice from an earlier showing would keep this one from
    // resuming the game.
    _OpenedMainMenu = false;
    SetLocalizedText(_MessageTxt, Text::GAME_DISCONNECT_MSG, GameStore::DisconnectMinutes);
    AnalyticsManager::LogEvent(AnalyticsEvent::ShowDisconnectPopup);
    PauseGame();
}

void UIGameDisconnectScreen::Continue() {
    AnalyticsManager::LogEvent(AnalyticsEvent::DisconnectPopup_ContinueGame);
    // Calls the base directly, as the popup's own OnClose would also log this tap as a close.
    AUIPopup::OnClose();
}

void UIGameDisconnectScreen::OpenMainMenu() {
    // Must be set before closing, since Resume reads it once the pop has finished.
    _OpenedMainMenu = true;
    AnalyticsManager::LogEvent(AnalyticsEvent::DisconnectPopup_MainMenu);
    AUIPopup::OnClose();
    PushScreen(ScreenIDs::Menu, Layers::Menu);
}

void UIGameDisconnectScreen::OnClose() {
    AnalyticsManager::LogEvent(AnalyticsEvent::DisconnectPopup_Close);
    AUIPopup::OnClose();
}

// The menu that is about to open keeps the game paused, as does one that lay underneath all along.
void UIGameDisconnectScreen::Resume() const {
    if (!_OpenedMainMenu)
        ResumeGameUnlessHeld();
}

} // namespace spades

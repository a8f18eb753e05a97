/*
 * Fills the popup from the finished round's store, then leaves the player two ways on: to the next
 * round or to the menu.
 */
#include "table/screens/results/ui_round_results_screen.h"

#include "foundation/localization/localization.h"
#include "game/flow/game_store.h"

namespace spades {

UIRoundResultsScreen::UIRoundResultsScreen() {
    _CloseButtons = {Bind("Continue", &UIRoundResultsScreen::NextRound), Bind("Menu", &UIRoundResultsScreen::OpenMenu)};
}

void UIRoundResultsScreen::Fill(const std::any&) {
    const Game& game = FinishedRoundStore().Game();
    SetLocalizedText(_TitleTxt, Text::ROUND_RESULTS, game.LastRound().Num);
    SetLocalizedText(_MsgTxt, Text::TEAM_POINTS_MSG, game.WinScore());
    // The bag rows appear only in a game with a sandbag penalty.
    _Sheet.CalculatePoints(game,
                           game.SandbagPenalty() ? UIScoreSheet::Rows::PointsAndBags : UIScoreSheet::Rows::Points);
}

void UIRoundResultsScreen::NextRound() {
    OnClose();
    Dispatcher::Dispatch(NextRoundEvent{});
}

void UIRoundResultsScreen::OpenMenu() {
    // This does not close the results, so the next round still waits for Continue.
    PushScreen(ScreenIDs::Menu, Layers::Menu);
}

} // namespace spades

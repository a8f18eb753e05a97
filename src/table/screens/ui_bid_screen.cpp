/*
 * Supplies the amount that the picker suggests, and scrolls to the estimate when a hint is asked
 * for, whatever the suggestion setting says.
 */
#include "table/screens/ui_bid_screen.h"

#include "app/records/tamsel.h"
#include "game/flow/game_store.h"

namespace spades {
namespace {

constexpr int kBidWithoutSuggestion = 1;

int EstimatedAmount(const Game& game) {
    return game.AIBids() ? game.AIBids()->front().Amount() : kBidWithoutSuggestion;
}

} // namespace

void UIBidScreen::Refresh(IFluxEvent event) {
    const Game* game = GameStore::RunningGame();
    // The amount must be a valid index into the scroll: with 14 entries, 13 passes and 14 is
    // ignored.
    if (event.Is<HintClickedEvent>() && game && EstimatedAmount(*game) < _BidsScroll.Count())
        _BidsScroll.GoTo(EstimatedAmount(*game));
}

int UIBidScreen::SuggestedBid(const Game& game) const {
    return Tamsel::BidSuggestion().Value() ? EstimatedAmount(game) : kBidWithoutSuggestion;
}

} // namespace spades

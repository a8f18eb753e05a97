/*
 * Fills a carousel with the bids open to the human and turns the chosen one into a
 * BidAnnouncedEvent. Fill clears the last round's cells and starts InitializeScroller, which waits
 * for a running game before it shows the new ones. From then on each change of selection updates
 * the team total, the marked cell and the arrows. Confirming does nothing until the cells are
 * there.
 */
#include "table/widgets/bid_picker.h"

#include "app/model/screen_payloads.h"
#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"
#include "game/flow/game_store.h"
#include "services/analytics/analytics_manager.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

constexpr double kBeforeCells = 0.05;
constexpr std::string_view kAnimShowBids = "ShowBids";
constexpr int kLeastHighBid = 6;

// 0 for a nil, and before the partner has bid.
int PartnerAmount(const GameState& game) {
    return game.GetPlayer(PartnerOf(HumanSeat)).Bid.Amount();
}

void LogBid(int amount, int suggested, int seed) {
    const auto log = [seed](AnalyticsEvent event) { AnalyticsManager::LogEvent(event, {{AnalyticsParam::ID, seed}}); };
    if (amount != suggested)
        log(AnalyticsEvent::BidNotAsSuggested);
    if (amount == 0)
        log(AnalyticsEvent::BidNil);
    else if (amount >= kLeastHighBid)
        log(AnalyticsEvent::BidGreaterThan5);
}

} // namespace

void UIBidCellView::SetValue(int bid) {
    _Bid = bid;
    const Label amount = Part("Amount");
    if (bid == 0)
        SetLocalizedText(amount, Text::NIL);
    else
        amount.SetText(bid);
}

ABidPicker::ABidPicker() {
    Bind("Confirm", &ABidPicker::SendBid);
    _BidsScroll.OnSelectionChanged.Connect(*this, [this](int) { OnValueChangedScroll(); });
}

// Emptying _Cells is what makes SendBid ignore an early confirm. _Made keeps the same cells for
// reuse.
void ABidPicker::Fill(const std::any&) {
    // As a new picker, it has no cells until the round's are there, and its arrows take taps.
    for (UIBidCellView* cell : std::exchange(_Cells, {})) {
        cell->SetActive(false);
        cell->Self().Hide();
    }
    _BidsScroll.Rewind();
    _Previous.SetInteractable(true);
    _Next.SetInteractable(true);
    _Filling.Replace(InitializeScroller());
}

Routine ABidPicker::InitializeScroller() {
    co_await Wait(kBeforeCells);
    co_await WaitUntil([] { return GameStore::RunningGame(); });
    // Nothing below suspends the routine, so this reference is not held across a wait.
    const Game& game = *GameStore::RunningGame();
    _SuggestedBid = SuggestedBid(game);
    // The team cannot bid more than the hand holds. With a HandSize of 13 and a partner's bid of
    // 4, the cells run from 0 to 9; after a partner's nil they run to 13.
    for (int amount = 0; amount <= HandSize - PartnerAmount(game); ++amount) {
        // Amounts rise one by one, so _Made is either long enough or short by exactly this cell.
        // After a round with 10 cells, one with 14 makes only four more.
        if (std::ssize(_Made) == amount)
            _Made.push_back(&_BidsScroll.AddPage().Add<UIBidCellView>());
        _Cells.push_back(_Made[amount]);
        _Cells.back()->Self().Show();
        _Cells.back()->SetValue(amount);
        _Cells.back()->SetLayer(Layer() + 1);
    }
    // The estimate does not know the partner's bid, and may lie beyond the last cell, which is then the one chosen.
    _BidsScroll.JumpTo(_SuggestedBid);
    // Called directly, so that the total, cells and arrows are right even if the jump changes no
    // selection.
    OnValueChangedScroll();
    _Animator.Play(kAnimShowBids);
}

void ABidPicker::OnValueChangedScroll() {
    const Game* game = GameStore::RunningGame();
    if (!game)
        return;
    const int amount = _BidsScroll.Selected();
    SetLocalizedText(_BidMessageTxt, Text::BID_TEAM_TOTAL, amount + PartnerAmount(*game));
    for (UIBidCellView* cell : _Cells)
        cell->SetActive(cell->Bid() == amount);
    _Previous.SetInteractable(amount > 0);
    _Next.SetInteractable(amount < _BidsScroll.Count() - 1);
}

void ABidPicker::SendBid() {
    const Game* game = GameStore::RunningGame();
    if (_Cells.empty() || !game)
        return;
    const int amount = _BidsScroll.Selected();
    // Until the nil screen has been watched, a nil opens it instead of being sent. The picker
    // stays open, and nothing is logged or announced yet.
    if (amount == 0 && !Tamsel::WatchedNil().Value())
        return PushScreen(ScreenIDs::Nil, Layers::TablePopup, NilScreenData{HumanSeat});
    LogBid(amount, _SuggestedBid, game->Seed());
    Dispatcher::Dispatch(BidAnnouncedEvent{HumanSeat, Bid(amount)});
    OnClose();
}

} // namespace spades

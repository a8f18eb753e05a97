/*
 * Takes a game from start-up to a chosen moment by chaining small steps: sit down, bid, wait for
 * the turn, play. The waits poll the current game or the screens through the driver, so a moment
 * that never comes ends in its Error. SitDown returns without waiting for the deal, so a wait has
 * to follow it.
 */
#include "driver/table_steps.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "rewards/gifts/gifts_manager.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

constexpr double kCardsSettle = 0.35;

} // namespace

void TableSteps::SitDown(Driver& app, EGameMode mode) {
    app.Start();
    Tamsel::WatchedNil().Set(true);
    Tamsel::UsedMagicWand().Set(true);
    if (app.IsOpen(ScreenIDs::WelcomeScreen))
        PopScreen(ScreenIDs::WelcomeScreen);
    Dispatcher::Dispatch(StartNewGameEvent{mode, EGameOrigin::ColdStart});
}

void TableSteps::RestartWithoutGift(Driver& app) {
    // Marks the gifts as collected before the restart, so that the next run starts with that
    // already done.
    for (const RC_Gift& gift : RC_ItemsGifts::GetDefault().gifts)
        GiftsManager::Instance().OnGiftCollected(gift.name);
    app.Restart();
}

void TableSteps::WaitForPhase(Driver& app, EGamePhase phase) {
    app.WaitUntil("the phase " + ToString(phase), [phase] { return CurrentGame().GamePhase() == phase; });
}

void TableSteps::WaitForBidTurn(Driver& app) {
    app.WaitForScreen(ScreenIDs::Bid);
}

void TableSteps::TakeSuggestedBid(Driver& app) {
    WaitForBidTurn(app);
    app.Tap("UIBidScreen/Confirm");
}

void TableSteps::WaitForTurn(Driver& app) {
    app.WaitUntil("the player's turn", [] {
        const Game& game = CurrentGame();
        // The turn is checked first, so the first legal card is asked for only when the player is
        // to play.
        return game.IsToPlay(HumanSeat) &&
               Probe::Find(game.LegalPlays(HumanSeat).front().ToString()).GetBool("interactable");
    });
    app.Advance(kCardsSettle);
}

void TableSteps::StartAtFirstTurn(Driver& app) {
    SitDown(app);
    TakeSuggestedBid(app);
    WaitForTurn(app);
}

Card TableSteps::PlayAnyCard(Driver& app) {
    WaitForTurn(app);
    const Card card = CurrentGame().LegalPlays(HumanSeat).front();
    app.Tap(card.ToString());
    return card;
}

void TableSteps::PlayUntilTrickHolds(Driver& app, int cards) {
    // Waits before each count, so the trick is judged only on the player's turn. With 0 cards it
    // stops when the player is to lead, and it plays nothing if the trick already fits.
    for (WaitForTurn(app); CurrentGame().CurrentTrick().CardsPlayed() != cards; WaitForTurn(app))
        PlayAnyCard(app);
}

} // namespace spades

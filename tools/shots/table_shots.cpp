/*
 * Registers pictures of the card table at successive points of a game, from the deal to the first
 * broken spade. Each constant's constructor puts its staging into the shared map during static
 * initialisation. A staging plays up to a known state, then in most cases advances the clock by a
 * set time.
 */
#include "driver/table_steps.h"
#include "shots/shot.h"

namespace spades {
namespace {

using namespace TableSteps;

void ReachMidTrick(Driver& app) {
    SitDown(app);
    TakeSuggestedBid(app);
    PlayAnyCard(app);
    PlayUntilTrickHolds(app, 2);
}

const Shot dealing("TableDealing", [](Driver& app) {
    SitDown(app);
    WaitForPhase(app, EGamePhase::Deal);
    app.Advance(0.95);
});

const Shot bidding("TableBidding", [](Driver& app) {
    SitDown(app);
    WaitForBidTurn(app);
    app.Advance(0.5);
});

// Your lead before spades are broken: the spades are locked and lie closest together.
const Shot lead("TableLead", [](Driver& app) { StartAtFirstTurn(app); });

const Shot midTrick("TableMidTrick", [](Driver& app) {
    ReachMidTrick(app);
    app.Advance(0.5);
});

const Shot wand("TableWand", [](Driver& app) {
    ReachMidTrick(app);
    Dispatcher::Dispatch(PowerUpClickedEvent{});
    app.Advance(2.4);
});

const Shot spadesBroken("TableSpadesBroken", [](Driver& app) {
    SitDown(app);
    TakeSuggestedBid(app);
    const auto isBroken = [] { return CurrentGame().SpadesBroken(); };
    // The wait also ends at the human's turn, so a card is played only while spades are unbroken.
    while (app.RunUntil([&] { return isBroken() || CurrentGame().IsToPlay(HumanSeat); }) && !isBroken())
        PlayAnyCard(app);
    app.Advance(0.75);
});

} // namespace
} // namespace spades

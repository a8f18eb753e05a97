#include "app/model/screen_payloads.h"
#include "driver/auto_player.h"
#include "driver/table_steps.h"
#include "shots/shot.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

using namespace TableSteps;

constexpr double kWholeRound = 300;

const Shot game("UIGameScreen", [](Driver& app) {
    SitDown(app);
    TakeSuggestedBid(app);
    while (CurrentGame().TurnCount() < 5)
        PlayAnyCard(app);
    WaitForTurn(app);
});

const Shot intro("GameIntro", [](Driver& app) {
    SitDown(app);
    WaitForPhase(app, EGamePhase::Start);
});

const Shot roundComplete("RoundCompleteBanner", [](Driver& app) {
    SitDown(app);
    AutoPlayer(app).PlayUntil([&] { return app.IsShown("RoundComplete"); }, kWholeRound);
});

const Shot bid("UIBidScreen", [](Driver& app) {
    SitDown(app);
    app.WaitForScreen(ScreenIDs::Bid);
});

const Shot nil("UIBidNilScreen", [](Driver& app) {
    SitDown(app);
    app.WaitForScreen(ScreenIDs::Bid);
    app.Open(ScreenIDs::Nil, Layers::TablePopup, NilScreenData{HumanSeat});
});

} // namespace
} // namespace spades

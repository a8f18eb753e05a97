/*
 * Stages the table itself, its intros and banners, and the bidding screens. Some shots get there
 * step by step with a bid and single cards; others let AutoPlayer play until an overlay shows. A
 * short advance then gives the overlay time to come on.
 */
#include "app/model/screen_payloads.h"
#include "app/records/tamsel.h"
#include "driver/auto_player.h"
#include "driver/table_steps.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "shots/shot.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

using namespace TableSteps;

// The limit for PlayUntil, which stops earlier, as soon as its condition holds.
constexpr double kWholeRound = 300;

const Shot game("UIGameScreen", [](Driver& app) {
    SitDown(app);
    TakeSuggestedBid(app);
    // Tests for fewer than five turns and not for an exact count, since the bots' turns count as
    // well as the player's. WaitForTurn then brings the play back to the player.
    while (CurrentGame().TurnCount() < 5)
        PlayAnyCard(app);
    WaitForTurn(app);
});

const Shot intro("GameIntro", [](Driver& app) {
    SitDown(app);
    WaitForPhase(app, EGamePhase::Start);
    app.Advance(0.6);
});

const Shot bossIntro("GameIntro-boss", [](Driver& app) {
    SitDown(app);
    // The boss asks for a minimum level, so the player is set to exactly that before the challenge
    // starts.
    LevelManager::Instance().Debug_SetLevel(Tamsel::WeeklyBoss()->min_player_level);
    WeeklyBossManager::Instance().StartChallenge();
    WaitForPhase(app, EGamePhase::Start);
    app.Advance(0.6);
});

const Shot spadesBroken("UIGameScreen-spades", [](Driver& app) {
    SitDown(app, EGameMode::Competitive);
    AutoPlayer(app).PlayUntil([&] { return app.IsShown("UIGameScreen/SpadesBroken"); }, kWholeRound);
    app.Advance(0.5);
});

const Shot roundComplete("RoundCompleteBanner", [](Driver& app) {
    SitDown(app, EGameMode::Competitive);
    AutoPlayer(app).PlayUntil([&] { return app.IsShown("RoundComplete"); }, kWholeRound);
    app.Advance(0.6);
});

const Shot bid("UIBidScreen", [](Driver& app) {
    SitDown(app);
    WaitForBidTurn(app);
});

const Shot nil("UIBidNilScreen", [](Driver& app) {
    SitDown(app);
    app.WaitForScreen(ScreenIDs::Bid);
    app.Open(ScreenIDs::Nil, Layers::TablePopup, NilScreenData{HumanSeat});
});

} // namespace
} // namespace spades

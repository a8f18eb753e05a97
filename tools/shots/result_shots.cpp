/*
 * Stages what follows a round or a game: results, scores, victory, defeat and a new level. Reach
 * sits down, adds experience, ends the round with fixed figures and waits for the screen that this
 * brings up. SitDownToPlay stops at the player's turn instead, for screens that are opened by hand
 * or reached in mid-game.
 */
#include "app/records/tamsel.h"
#include "driver/result_steps.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "shots/shot.h"
#include "table/screens/results/ui_outcome_screens.h"

namespace spades {
namespace {

// The last four figures of each outcome add up to 13, the number of tricks in a round of Spades: 6
// + 4 + 0 + 3 here. Keep that sum when changing them.
constexpr RoundOutcome kMidGame{{61, 103}, {1, 3}, {5, 3, 0, 2}, {6, 4, 0, 3}};
// The first pair is what makes this a win, 203 against 172, and the next a loss, 182 against 211.
constexpr RoundOutcome kWin{{203, 172}, {3, 2}, {4, 3, 3, 3}, {5, 2, 3, 3}};
constexpr RoundOutcome kLoss{{182, 211}, {2, 1}, {4, 4, 0, 2}, {4, 5, 1, 3}};

void SitDownToPlay(Driver& app, EGameMode mode) {
    TableSteps::SitDown(app, mode);
    TableSteps::TakeSuggestedBid(app);
    TableSteps::WaitForTurn(app);
}

void Reach(Driver& app, ScreenID screen, const RoundOutcome& round, EGameMode mode = EGameMode::Competitive) {
    TableSteps::SitDown(app, mode);
    // Added before the round ends, so that experience earned by the round comes on top of it.
    LevelManager::Instance().AddXP(155);
    EndRoundWith(app, round);
    app.WaitForScreen(screen);
}

void WaitForButtons(Driver& app, ScreenID screen) {
    // The screen is there before its figures have run in, and Continue can be tapped only after
    // that, so the button is what is waited for.
    app.WaitUntil("the figures", [&] { return app.CanTap(screen.ToString() + "/Continue"); });
    app.Advance(0.1);
}

const Shot roundResults("UIRoundResultsScreen", [](Driver& app) {
    Reach(app, ScreenIDs::EndRound, kMidGame);
    WaitForButtons(app, ScreenIDs::EndRound);
});

const Shot score("UIGameScoreScreen", [](Driver& app) {
    SitDownToPlay(app, EGameMode::Relaxed);
    // Written straight into the game before the tap, so that the score screen opens on these
    // figures.
    TableSteps::CurrentGame().EditTeamOf(HumanSeat).SetStats(162, 2);
    TableSteps::CurrentGame().EditTeamOf(LeftSeat).SetStats(105, 0);
    app.Tap("UIGameScreen/Score");
    app.WaitForScreen(ScreenIDs::ScoreScreen);
});

const Shot victory("UIVictoryScreen", [](Driver& app) {
    Reach(app, ScreenIDs::Win, kWin);
    app.Advance(1.1);
});

const Shot won("UIEndScoreScreen", [](Driver& app) {
    Reach(app, ScreenIDs::EndScoreScreen, kWin);
    WaitForButtons(app, ScreenIDs::EndScoreScreen);
});

const Shot online("UIEndScoreScreen-online", [](Driver& app) {
    Reach(app, ScreenIDs::EndScoreScreen, kWin, EGameMode::Multiplayer);
    WaitForButtons(app, ScreenIDs::EndScoreScreen);
    app.Tap("UIEndScoreScreen/WatchAd");
    app.Advance(5.5);
});

const Shot boss("UIEndScoreScreen-boss", [](Driver& app) {
    // Reach does not fit here, because the challenge has to be set up between sitting down and
    // ending the round. The level comes before the challenge, to meet the boss's minimum.
    TableSteps::SitDown(app);
    LevelManager::Instance().Debug_SetLevel(Tamsel::WeeklyBoss()->min_player_level);
    WeeklyBossManager::Instance().StartChallenge();
    WeeklyBossManager::Instance().GuaranteeNextBoss();
    EndRoundWith(app, kWin);
    app.WaitUntil(
        "the diamonds", [&] { return app.IsShown("UIEndScoreScreen/DiamondsSlot"); }, 30);
    app.Advance(2);
});

const Shot lost("UIEndScoreScreen-lost", [](Driver& app) {
    Reach(app, ScreenIDs::EndScoreScreen, kLoss);
    WaitForButtons(app, ScreenIDs::EndScoreScreen);
});

const Shot defeat("UIDefeatScreen", [](Driver& app) {
    SitDownToPlay(app, EGameMode::Relaxed);
    app.Open(UIDefeatScreen::Identity, Layers::EndScore);
});

const Shot disconnect("UIGameDisconnectScreen", [](Driver& app) {
    SitDownToPlay(app, EGameMode::Multiplayer);
    // Nothing here opens the disconnect screen; it comes up because the app was away for three
    // minutes during a multiplayer game.
    app.Suspend(TimeSpan::FromMinutes(3));
    app.WaitForScreen(ScreenIDs::GameDisconnectScreen);
});

const Shot levelUp("UILevelUpScreen", [](Driver& app) {
    SitDownToPlay(app, EGameMode::Relaxed);
    // Set before the screen opens, so that it finds level 7.
    LevelManager::Instance().Debug_SetLevel(7);
    app.Open(ScreenIDs::LevelUp, Layers::LevelUp);
    app.Advance(1.1);
});

} // namespace
} // namespace spades

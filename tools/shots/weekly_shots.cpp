/*
 * Stages the weekly challenge and badge screens over a table at its first turn. Stored records and
 * managers are set up before a screen is opened, so that it comes up with that data, and some
 * shots then let the clock run before the picture.
 */
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "shots/shot.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

void OpenChallenge(Driver& app, int wins) {
    TableSteps::StartAtFirstTurn(app);
    LevelManager::Instance().Debug_SetLevel(Tamsel::WeeklyBoss()->min_player_level);
    WeeklyBossManager::Instance().StartChallenge();
    // Follows StartChallenge, so that this count is the one the screen opens on.
    Tamsel::WeeklyData().Edit().CurrentProgress = wins;
    app.Open(ScreenIDs::WeeklyChallengeScreen, Layers::AboveMenu);
}

const Shot intro("UIWeeklyIntroScreen", [](Driver& app) {
    TableSteps::StartAtFirstTurn(app);
    app.Open(ScreenIDs::WeeklyIntroScreen, Layers::AboveMenu);
});

const Shot promo("UIWeeklyPromoScreen", [](Driver& app) {
    TableSteps::StartAtFirstTurn(app);
    app.Open(ScreenIDs::WeeklyPromoScreen, Layers::OfTemplate);
    app.Advance(0.5);
});

const Shot challenge("UIWeeklyChallengeScreen", [](Driver& app) {
    OpenChallenge(app, 2);
    app.Advance(1.5);
});

const Shot challengeWon("UIWeeklyChallengeScreen-won", [](Driver& app) {
    OpenChallenge(app, 3);
    app.Advance(3.35);
});

const Shot badges("UIBadgesScreen", [](Driver& app) {
    TableSteps::StartAtFirstTurn(app);
    // Week 1 adds 202601 with a date of 31 December 2025 (7 - 8 = -1 day), and week 10 adds 202610
    // with 4 March 2026 (+62 days).
    for (int week = 1; week <= 10; ++week)
        Tamsel::AddUnlockedBadge({202600 + week, DateTime(2026, 1, 1).AddDays(7 * week - 8).Ticks()});
    app.Open(ScreenIDs::BadgesScreen, Layers::AboveMenu);
});

const Shot noBadges("UIBadgesScreen-empty", [](Driver& app) {
    TableSteps::StartAtFirstTurn(app);
    app.Open(ScreenIDs::BadgesScreen, Layers::AboveMenu);
});

} // namespace
} // namespace spades

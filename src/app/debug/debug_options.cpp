/*
 * Builds the table of actions and readings that the options page shows, and carries them out on
 * the running game, the goals, the records and the weekly challenge. The table holds callables, so
 * nothing is looked up until a button is pressed or a value is read; each function then finds what
 * it works on by itself. The two weekly dialogs only read records, while the weekly actions change
 * the level, the challenge and the week's data.
 */
#include "app/debug/debug_options.h"

#include "app/debug/options_registry.h"
#include "app/records/tamsel.h"
#include "base/saturating.h"
#include "game/flow/game_store.h"
#include "platform/native_dialog.h"
#include "progression/goals/goals_manager.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/weekly_boss_manager.h"

namespace spades {
namespace {

constexpr const char* kGame = "Game";
constexpr const char* kMissions = "Missions";
constexpr const char* kWeekly = "Weekly Challenges";
constexpr int kNoSeed = -1;
constexpr int kGrantedDiamonds = 500;

// Without a running game, or in any phase but Play, a press changes nothing. The check reads
// through a const pointer; the change goes through the store's own Game().
void EndGame(bool won) {
    const Game* game = GameStore::RunningGame();
    if (game && game->GamePhase() == EGamePhase::Play)
        GameStore::Instance()->Game().Debug_EndGame(won);
}

std::string Line(std::string_view name, const auto& value) {
    return Format("{0}: {1}\n", name, value);
}

} // namespace

// Assigns the whole list, so a second call replaces the entries instead of doubling them. Rows
// with three members fill Category, Name and Run in that order; Seed names its fields because it
// sets Read and skips Run. That empty Run is what makes the console show a value instead of a
// button.
void DebugOptions::OnStartup() {
    World::Get<OptionsRegistry>().Entries = {
        {.Category = kGame, .Name = "Seed", .Read = [] { return TextOf(Seed()); }},
        {kGame, "WinGame", WinGame},
        {kGame, "LoseGame", LoseGame},
        {kGame, "AddCoins500", AddCoins500},
        {kMissions, "CompleteGoal1", [] { CompleteGoal(0); }},
        {kMissions, "CompleteGoal2", [] { CompleteGoal(1); }},
        {kMissions, "CompleteGoal3", [] { CompleteGoal(2); }},
        {kWeekly, "ShowWeeklyState", ShowWeeklyState},
        {kWeekly, "ShowWeeklyConfig", ShowWeeklyConfig},
        {kWeekly, "UnlockWeekly", UnlockWeekly},
        {kWeekly, "AddWeeklyProgress", AddWeeklyProgress},
    };
}

// The console does not poll, so a value that changes while its page is open stays as it was until
// this is raised.
void DebugOptions::OnPropertyChanged(std::string_view propertyName) {
    World::Get<OptionsRegistry>().PropertyChanged.Raise(propertyName);
}

int DebugOptions::Seed() {
    const Game* game = GameStore::RunningGame();
    return game ? game->Seed() : kNoSeed;
}

void DebugOptions::WinGame() {
    EndGame(true);
}

void DebugOptions::LoseGame() {
    EndGame(false);
}

// Credits 500 diamonds, and nothing before the records are initialized.
void DebugOptions::AddCoins500() {
    if (Tamsel::Initialized())
        Tamsel::AddDiamonds(kGrantedDiamonds);
}

// The index counts from 0 while the option names count from 1, so CompleteGoal3 passes 2.
void DebugOptions::CompleteGoal(int index) {
    if (GoalsManager* goals = GoalsManager::Existing())
        goals->Debug_SetGoalCompleted(index);
}

void DebugOptions::ShowWeeklyState() {
    const WeeklyBossState& state = Tamsel::WeeklyBossState().Value();
    std::string text = Line("Initialized", state.Initialized);
    text += Line("IsActive", state.IsActive);
    text += Line("WeekIndex", state.WeekIndex);
    text += Line("BossWinsThisWeek", state.BossWinsThisWeek);
    text += Line("BossesThisWeek", state.BossesThisWeek);
    text += Line("DailyBossSpawns", state.DailyBossSpawns);
    text += Line("LastBossWinUtcTicks", state.LastBossWinUtcTicks);
    text += Line("LastServerDayId", state.LastServerDayId);
    text += Line("GamesSinceLastBoss", state.GamesSinceLastBoss);
    text += Line("IntroFirstSpawnDone", state.IntroFirstSpawnDone);
    text += Line("MatchesSinceChallengeStart", state.MatchesSinceChallengeStart);
    ShowNativeDialog(text);
}

void DebugOptions::ShowWeeklyConfig() {
    const RC_WeeklyBoss& config = Tamsel::WeeklyBoss().Value();
    std::string text = Line("Enabled", config.enabled);
    text += Line("Min Player Lvl", config.min_player_level);
    text += Line("Wins Required", config.wins_required);
    text += Line("Spawn Chance %", config.spawn_chance_percent);
    text += Line("Daily Spawn Limit", config.daily_spawn_limit);
    text += Line("Min Games Between Boss", config.min_games_between_boss);
    text += Line("Max Games Without Boss", config.max_games_without_boss);
    text += Line("Force Second If Not Win Yet", config.force_second_if_not_win_yet);
    ShowNativeDialog(text);
}

void DebugOptions::UnlockWeekly() {
    LevelManager::Instance().Debug_SetLevel(Tamsel::WeeklyBoss()->min_player_level);
}

void DebugOptions::AddWeeklyProgress() {
    // The level comes first, then the challenge, then the win. A level already at or above the
    // minimum is left alone.
    if (LevelManager::Instance().CurrentLvl() < Tamsel::WeeklyBoss()->min_player_level)
        UnlockWeekly();
    if (!Tamsel::WeeklyBossState()->IsActive)
        WeeklyBossManager::Instance().StartChallenge();

    const int winsRequired = WeeklyBossManager::Rules().WinsRequired();
    WeeklyData& week = Tamsel::WeeklyData().Edit();
    // The cap keeps progress from passing the target. With 3 wins required, 1 becomes 2 and earns
    // nothing yet; 2 becomes 3 and enters the branch that awards the badge.
    week.CurrentProgress = std::min(SaturatingAdd(week.CurrentProgress, 1), winsRequired);
    if (week.CurrentProgress == winsRequired) {
        // In ticks, like the date of a badge that was really won.
        Tamsel::AddUnlockedBadge({week.CurrentBadgeID, TimeKeeper::UtcNow().Ticks()});
        week.PendingUnlockedBadge = week.CurrentBadgeID;
    }
    // Stands outside the branch, so that a win short of the badge is saved too.
    Tamsel::ScheduleSave();
}

} // namespace spades

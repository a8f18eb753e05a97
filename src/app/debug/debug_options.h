#pragma once

#include <string_view>

// The developers' actions on the debug console's options page. Each does nothing while what it works on is missing.
namespace spades::DebugOptions {

// Puts all of them on the page.
void OnStartup();
void OnPropertyChanged(std::string_view propertyName);

// Of the round in play; -1 without a game.
int Seed();
// Only while cards are being played.
void WinGame();
void LoseGame();
void AddCoins500();

void CompleteGoal(int index);

void ShowWeeklyState();
void ShowWeeklyConfig();
void UnlockWeekly();
// One win against the boss, with the level and the started challenge that it takes.
void AddWeeklyProgress();

} // namespace spades::DebugOptions

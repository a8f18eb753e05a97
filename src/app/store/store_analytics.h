#pragma once

#include "game/rules/game_options.h"

namespace spades {
class GameState;
class Owner;
} // namespace spades

// What the app store tells analytics about sessions, adverts and games.
namespace spades::StoreAnalytics {

// Counts every advert shown and reports what it earned, for as long as the owner lives.
void CountImpressions(const Owner& owner);

void LogConnectionStatus();
// Whether a player kept the background they were given, a few sessions on.
void LogThemeAfterOffer();

void LogGameMode(EGameMode mode);
void LogGameStarted(EGameMode mode);
// Only in a newcomer's scripted games, where the deal is known.
void LogTeamBid(const GameState& game);
// After the result has been counted.
void LogGameWon(const GameState& game);
void LogGameLost(const GameState& game);

} // namespace spades::StoreAnalytics

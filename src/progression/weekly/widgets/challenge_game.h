#pragma once

#include "app/model/app_events.h"

namespace spades {

// Starts a game that the boss can join: relaxed after a relaxed game, and otherwise competitive.
void StartChallengeGame(EGameOrigin origin);

} // namespace spades

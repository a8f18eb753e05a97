#pragma once

#include "base/seeded_random.h"
#include "engine/routine.h"
#include "game/bots/bot_choice.h"

// What both kinds of bot share once they sit at a real table: their pace, their dice, and how they own up to faults.
namespace spades {

// Which kind the remote configuration asks for.
bool UsesBehaviourTrees();

// How long a bot seems to think, in seconds. Bots that pass for online players take an uneven time.
float BidResponseTime(const GameState& game);
float PlayResponseTime(const GameState& game, int seat);
// The player's own hint is never pondered: it comes at the pace of offline play in every mode.
float HintResponseTime();

// For the rare random card; a worker thread gets one of its own.
SeededRandom NewBotRandom();

// Reports the message together with the state of the game.
void ReportBotFault(const GameState& game, int seat, const std::string& message);

// Reports the choice's faults, and gives its card.
Card TakeCard(const GameState& game, int seat, const BotChoice& choice);

// The store takes no card while the magic wand holds the game, so a bot keeps its card until the wand is done.
Routine PlayBotCard(const GameState& game, int seat, Card card);

} // namespace spades

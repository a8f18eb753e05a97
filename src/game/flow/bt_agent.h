#pragma once

#include "engine/routine.h"
#include "game/bots/bot_tree.h"

namespace spades {

// Runs one seat's behaviour tree on the main thread, frame by frame, and plays the card it comes up with. The human's
// agent only ever gives hints.
class BTAgent {
public:
    BTAgent(const BehaviourGraph& graph, int playerID) : _BT(graph, playerID) {}

    // In place of any run in progress. The game must outlive the run.
    void RunTree(const GameState& game, bool isHint);
    void Stop() { _Run.Stop(); }

private:
    Routine Run(const GameState& game);

    BotTree _BT;
    RoutineSlot _Run;
};

} // namespace spades

#pragma once

#include "game/rules/game_state.h"

namespace spades {

// A question a behaviour tree can ask about the table. It answers false for an id that is no seat.
struct TreeCondition {
    std::string_view Name;
    bool (*Holds)(const GameState& game, int myPlayerID);
};

std::span<const TreeCondition> TreeConditions();

} // namespace spades

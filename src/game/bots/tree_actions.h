#pragma once

#include "game/bots/bot_choice.h"

namespace spades {

struct SeatView;

// One way for a behaviour tree to pick a card.
struct TreeAction {
    std::string_view Name;

    // A tree that reaches the action while this is false is wired wrongly, which is a fault.
    bool (*IsAllowed)(const SeatView&);

    // No card means the action has nothing to say here, and the tree may try another.
    std::optional<Card> (*Choose)(const SeatView&);

    // The action's checked choice. It has succeeded when the choice holds a card.
    BotChoice Run(const GameState& game, int myPlayerID, SeededRandom& random) const;
};

std::span<const TreeAction> TreeActions();

} // namespace spades

#pragma once

#include "game/rules/game_state.h"

// Hindsight on the trick that has just been completed.
namespace spades {

// Who would hold the trick without the winner's card; the lead, when the lead won.
PlayedCard GetPreviousWinner(const Trick& trick);

// The seat that wasted a high card or let a nil be broken, if any did.
std::optional<int> FindBadPlayer(const GameState& game);

inline bool IsHighSpade(Card card) {
    return card.IsSpade() && card.Rank() >= ECardRank::Jack;
}

} // namespace spades

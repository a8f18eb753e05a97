#pragma once

#include "game/rules/game_state.h"

// Hindsight on the trick that has just been completed.
namespace spades {

// Who would hold the trick without the winner's card; the lead, when the lead won.
PlayedCard GetPreviousWinnerID(const Trick& trick);

// A seat that has played is before one that has not.
bool DidPlayerAPlayedBeforeB(const Trick& trick, int a, int b);

// The seat that wasted a high card or let a nil be broken, if any did.
std::optional<int> FindBadPlayer(const GameState& game);

inline bool IsHighSpade(Card card) {
    return card.IsSpade() && card.Rank() >= ECardRank::Jack;
}

} // namespace spades

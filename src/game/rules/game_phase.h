/*
 * Names the stages of a game that GameState stores and returns.
 */
#pragma once

#include "base/enum.h"

namespace spades {

SPADES_ENUM(EGamePhase, None, Start, PickDeck, Deal, Bid, Play, CollectingTrick, MagicWand, CloseRound, EndRound,
            NewRound, GameWon, GameLost, WaitForGame);

} // namespace spades

#pragma once

#include "game/bots/bot_choice.h"

namespace spades {

// The older bots: one list of rules for leading and one for following, where the first rule that yields a card decides.
// Both lists return a position in the seat's hand that is not checked in any way.
int GetPlayForEmptyTrick(const GameState& game, int seat);
int GetPlayForOngoingTrick(const GameState& game, int seat);

// The index (seat - 1) of the player with the highest card of the suit. A player without the suit counts as holding a
// Two, and the earlier seat wins a tie.
int FindPlayerWithHighestCardOfSuit(const GameState& game, ECardSuit suit);

// The card those lists give for a bot's play, and for the human's hint, checked against the legal plays.
BotChoice ChooseRuleBasedPlay(const GameState& game, int seat, SeededRandom& random);
BotChoice ChooseRuleBasedHint(const GameState& game, SeededRandom& random);

} // namespace spades

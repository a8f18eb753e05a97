#pragma once

#include "game/rules/game_state.h"

namespace spades {

// What a bot or a hint came up with. The card is always legal, and is absent only when there was nothing to play.
// Faults are the messages of whatever went wrong on the way, for the flow to report.
struct BotChoice {
    std::optional<spades::Card> Card;
    std::vector<std::string> Faults;
};

// Accepts the card at that position of the seat's hand if it may be played. Otherwise notes a fault, which begins with
// `source`, and takes a random legal card instead.
BotChoice CheckedChoice(const GameState& game, int seat, int cardIndex, std::string_view source, SeededRandom& random);

} // namespace spades

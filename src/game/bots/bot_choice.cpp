/*
 * Turns a hand position picked by a rule or a tree action into a BotChoice, with a random legal
 * card and a fault when the position can't be played.
 */
#include "game/bots/bot_choice.h"

#include <fmt/core.h>

namespace spades {

BotChoice CheckedChoice(const GameState& game, int seat, int cardIndex, std::string_view source, SeededRandom& random) {
    const Hand& hand = game.GetPlayer(seat).Hand;
    BotChoice choice;
    if (cardIndex < 0 || cardIndex >= hand.GetSize()) {
        choice.Faults.push_back(fmt::format("{} - CardIndex out of bounds.", source));
    } else if (const Card card = hand.GetCardAtIndex(cardIndex); !game.IsLegalPlay(seat, card)) {
        choice.Faults.push_back(fmt::format("{} - Illegal card {}.", source, card.ToString()));
    } else {
        choice.Card = card;
        return choice;
    }
    // An empty hand has nothing to draw from, so Card stays absent.
    if (hand.GetSize() > 0)
        choice.Card = Hand(game.LegalPlays(seat)).GetRandomCard(random);
    return choice;
}

} // namespace spades

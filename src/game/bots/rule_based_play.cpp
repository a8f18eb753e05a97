#include "game/bots/rule_based_play.h"

namespace spades {
namespace {

int GetPlay(const GameState& game, int seat) {
    return game.CurrentTrick().IsEmpty() ? GetPlayForEmptyTrick(game, seat) : GetPlayForOngoingTrick(game, seat);
}

} // namespace

BotChoice ChooseRuleBasedPlay(const GameState& game, int seat, SeededRandom& random) {
    const std::string_view source = game.CurrentTrick().IsEmpty() ? "[AIController] MakeAIPlay.GetPlayForEmptyTrick"
                                                                  : "[AIController] MakeAIPlay.GetPlayForOngoingTrick";
    return CheckedChoice(game, seat, GetPlay(game, seat), source, random);
}

BotChoice ChooseRuleBasedHint(const GameState& game, SeededRandom& random) {
    return CheckedChoice(game, HumanSeat, GetPlay(game, HumanSeat), "[Game] ShowHint.GetPlayForEmptyTrick", random);
}

} // namespace spades

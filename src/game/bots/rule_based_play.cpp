#include "game/bots/rule_based_play.h"

#include <fmt/core.h>

namespace spades {
namespace {

// Runs the list for the moment of the trick, and names it after the caller in any fault, as in
// "[Game] ShowHint.GetPlayForOngoingTrick".
BotChoice ChooseFromRuleList(const GameState& game, int seat, std::string_view caller, SeededRandom& random) {
    const bool leads = game.CurrentTrick().IsEmpty();
    const int index = leads ? GetPlayForEmptyTrick(game, seat) : GetPlayForOngoingTrick(game, seat);
    const std::string source = fmt::format("{}.{}", caller, leads ? "GetPlayForEmptyTrick" : "GetPlayForOngoingTrick");
    return CheckedChoice(game, seat, index, source, random);
}

} // namespace

BotChoice ChooseRuleBasedPlay(const GameState& game, int seat, SeededRandom& random) {
    return ChooseFromRuleList(game, seat, "[AIController] MakeAIPlay", random);
}

BotChoice ChooseRuleBasedHint(const GameState& game, SeededRandom& random) {
    return ChooseFromRuleList(game, HumanSeat, "[Game] ShowHint", random);
}

} // namespace spades

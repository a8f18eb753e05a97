/*
 * Hooks the card game's conditions and actions into a behaviour tree as named leaves. Restart
 * opens a run, and Step points _Game and _Random at its arguments before it ticks the tree, since
 * the leaves read them. Cards and faults gather in _Choice until the run ends.
 */
#include "game/bots/bot_tree.h"

#include "game/bots/tree_actions.h"
#include "game/bots/tree_conditions.h"

#include <utility>

namespace spades {
namespace {

int MyPlayerID(const NodeParameters& parameters) {
    return parameters.Get("MyPlayerID", -1);
}

// The later card replaces the earlier one even when it is absent, while faults from failed
// branches are kept.
void Append(BotChoice& choice, const BotChoice& later) {
    choice.Card = later.Card;
    choice.Faults.insert(choice.Faults.end(), later.Faults.begin(), later.Faults.end());
}

} // namespace

// The leaves capture this, so the object must stay at one address.
BotTree::BotTree(const BehaviourGraph& graph, int playerID) : _Tree(graph, MakeLeaves()) {
    _Tree.Variables().Set(PLAYER_ID, playerID);
}

BehaviourLeaves BotTree::MakeLeaves() {
    BehaviourLeaves leaves;
    for (const TreeCondition& condition : TreeConditions())
        leaves.emplace(condition.Name, [this, &condition](const NodeParameters& parameters) {
            return condition.Holds(*_Game, MyPlayerID(parameters));
        });
    for (const TreeAction& action : TreeActions())
        leaves.emplace(action.Name, [this, &action](const NodeParameters& parameters) {
            Append(_Choice, action.Run(*_Game, MyPlayerID(parameters), *_Random));
            return _Choice.Card.has_value();
        });
    return leaves;
}

void BotTree::Restart(float waitTime, bool isHint) {
    _Tree.Variables().Set(WAIT_TIME, waitTime);
    _Tree.Variables().Set(IS_HINT, isHint);
    _Choice = {};
    _Tree.Restart();
}

std::optional<BotChoice> BotTree::Step(float seconds, const GameState& game, SeededRandom& random) {
    if (!IsRunning())
        return std::nullopt;
    _Game = &game;
    _Random = &random;
    if (_Tree.Step(seconds) == EBehaviourStatus::Running)
        return std::nullopt;
    // NotFound is no position in the hand, so CheckedChoice records a fault and draws a legal
    // card.
    if (!_Choice.Card && IsSeat(PlayerID()))
        Append(_Choice, CheckedChoice(game, PlayerID(), Hand::NotFound, "[AI] BotTree", random));
    return std::exchange(_Choice, {});
}

} // namespace spades

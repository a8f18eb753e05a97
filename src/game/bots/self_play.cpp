/*
 * Plays whole rounds on a GameState without waiting: deal, bids, then one card per pass of the
 * loop, each followed by settling the trick. Faults pile up in _Faults across rounds.
 */
#include "game/bots/self_play.h"

#include "game/bots/bidding.h"
#include "game/bots/rule_based_play.h"

namespace spades {

SelfPlay::SelfPlay(const BehaviourGraph& graph) {
    // Trees are built in seat order, because Ask finds a seat's tree at seat - 1.
    for (int seat : AllSeats)
        _Trees.emplace_back(graph, seat);
}

const Round& SelfPlay::PlayRound(GameState& game, int firstSeat, int seed, bool sortHighFirst) {
    game.StartRound(firstSeat, seed, sortHighFirst);
    game.DealCards();
    PlaceBids(game);
    while (!game.RoundFinished()) {
        game.PlayCard(game.CurrentPlayerId(), ChooseCard(game));
        SettleTrick(game);
    }
    return game.LastRound();
}

void SelfPlay::PlaceBids(GameState& game) {
    // The estimates are made once, before the first bid, and serve all four seats.
    const SeatBids estimates = GetBids(game);
    for (int turn = 0; turn < SeatCount; ++turn)
        game.PlaceBid(game.CurrentPlayerId(), ChooseBid(game, game.CurrentPlayerId(), estimates));
}

Card SelfPlay::ChooseCard(const GameState& game) {
    const BotChoice choice = Ask(game, game.CurrentPlayerId());
    _Faults.insert(_Faults.end(), choice.Faults.begin(), choice.Faults.end());
    // Throws if the choice holds no card.
    return choice.Card.value();
}

BotChoice SelfPlay::Ask(const GameState& game, int seat) {
    if (_Trees.empty())
        return ChooseRuleBasedPlay(game, seat, _Random);
    BotTree& tree = _Trees[seat - 1];
    tree.Restart(0, false);
    // With no time to wait, a single step has to finish the run; value() throws if the tree is
    // still running.
    return tree.Step(0, game, _Random).value();
}

void SelfPlay::SettleTrick(GameState& game) {
    if (!game.CurrentTrick().IsComplete())
        return;
    game.CollectTrick();
    if (game.CardsInHands() > 0)
        game.StartNextTrick();
    else
        game.EndRound();
}

} // namespace spades

/*
 * Runs a bot's bid or play as a routine that thinks on a worker, waits out the response time and
 * then announces the bid or plays the card. One bid and one play may run at a time. The first bid
 * starts the estimate for the table, and later ones reuse it from _Bids.
 */
#include "game/flow/ai_controller.h"

#include "engine/worker.h"
#include "foundation/flux/dispatcher.h"
#include "game/bots/rule_based_play.h"
#include "game/model/game_events.h"

namespace spades {
namespace {

Routine WaitUntilTime(double gameTime) {
    if (gameTime > Time().Now())
        co_await Wait(gameTime - Time().Now());
}

} // namespace

Routine AIController::DoCalculateBids() {
    // The worker gets its own copy of the game, so changes at the table don't reach a running
    // estimate.
    const Worker estimate([table = _Game] { return GetBids(table); });
    _Bids = co_await estimate.Result();
}

void AIController::MakeBid(int playerID) {
    if (_OnGoingBid.IsRunning())
        throw Error("[AIController] A bid is already running.");
    _OnGoingBid.Replace(MakeAIBid(playerID, BidResponseTime(_Game)));
}

Routine AIController::MakeAIBid(int playerID, float responseTime) {
    const double due = Time().Now() + responseTime;
    if (!_Bids)
        _CalculatingBids.StartIfIdle(DoCalculateBids());
    co_await WaitWhile([this] { return _CalculatingBids.IsRunning(); });
    co_await WaitUntilTime(due);
    Dispatcher::Dispatch(BidAnnouncedEvent{playerID, ChooseBid(_Game, playerID, _Bids.value())});
}

void AIController::MakePlay(int playerID) {
    if (_OnGoingPlay.IsRunning())
        throw Error("[AIController] A play is already running.");
    _OnGoingPlay.Replace(MakeAIPlay(playerID, PlayResponseTime(_Game, playerID)));
}

Routine AIController::MakeAIPlay(int playerID, float responseTime) {
    // Fixed before the thinking starts, so thinking counts towards the response: of 2 seconds, 0.5
    // spent thinking leaves a wait of 1.5.
    const double due = Time().Now() + responseTime;
    const Worker thinker([table = _Game, playerID, random = NewBotRandom()]() mutable {
        return ChooseRuleBasedPlay(table, playerID, random);
    });
    const BotChoice choice = co_await thinker.Result();
    const Card card = TakeCard(_Game, playerID, choice);
    co_await WaitUntilTime(due);
    co_await PlayBotCard(_Game, playerID, card);
}

// Leaves _Bids as it is, so a finished estimate remains.
void AIController::Stop() {
    _CalculatingBids.Stop();
    _OnGoingBid.Stop();
    _OnGoingPlay.Stop();
}

} // namespace spades

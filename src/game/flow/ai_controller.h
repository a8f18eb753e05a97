#pragma once

#include "game/bots/bidding.h"
#include "game/flow/bot_manners.h"

namespace spades {

// Gives the bots their bids, and the rule-based bots their cards. The thinking is done on worker threads from a copy
// of the game, so the game may move on, or end, while one runs.
class AIController {
public:
    explicit AIController(const GameState& game) : _Game(game) {}

    // Starts the estimate of a new deal, in place of any earlier one.
    void CalculateBids() { _CalculatingBids.Replace(DoCalculateBids()); }
    // The last completed estimate.
    const std::optional<SeatBids>& Bids() const { return _Bids; }

    // Each announces its answer by an event after the bot's response time, and throws while its last call is running.
    void MakeBid(int playerID);
    void MakePlay(int playerID);

    void Stop();

private:
    Routine DoCalculateBids();
    Routine MakeAIBid(int playerID, float responseTime);
    Routine MakeAIPlay(int playerID, float responseTime);

    const GameState& _Game;
    std::optional<SeatBids> _Bids;
    RoutineSlot _CalculatingBids;
    RoutineSlot _OnGoingBid;
    RoutineSlot _OnGoingPlay;
};

} // namespace spades

/*
 * Ends a round with chosen figures by writing them into the running game before closing the round.
 */
#include "driver/result_steps.h"

namespace spades {

void EndRoundWith(Driver& app, const RoundOutcome& round) {
    TableSteps::TakeSuggestedBid(app);
    TableSteps::WaitForTurn(app);
    EndRoundNow(round);
}

void EndRoundNow(const RoundOutcome& round) {
    Game& game = TableSteps::CurrentGame();
    for (int seat : AllSeats) {
        // Seats and teams count from 1 and the arrays from 0, so seat 3 reads Bids[2].
        game.EditPlayer(seat).Bid = Bid(round.Bids[seat - 1]);
        game.EditPlayer(seat).TricksWon = round.Tricks[seat - 1];
        game.EditTeamOf(seat).SetStats(round.ScoresBefore[TeamIdOf(seat) - 1], round.BagsBefore[TeamIdOf(seat) - 1]);
    }
    game.Debug_EndRound();
}

} // namespace spades

#pragma once

#include "game/rules/game_state.h"

namespace spades {

// One entry for each seat, at index seat - 1.
using SeatBids = std::array<Bid, SeatCount>;
using SeatCards = std::array<CardSet, SeatCount>;

// Three independent counts of the tricks a hand should take, and what they come to.
struct PlayerBidContext {
    double Method1 = 0; // top cards by suit length
    double Method2 = 0; // spades, and side aces and kings
    double Method3 = 0; // weighted spades, long-spade surplus and guarded side honours
    bool CanBidNil = false;
    double FinalScore = 0;
    int RoundedBid = 0;
};

// The seed analyser judges hands a little differently from the bots at the table: every hand as if it sat in the
// first seat, with a looser nil test and more faith in a guarded king.
enum class EBidEstimate { Table, DeckAnalysis };

// Estimates all four hands at once. The estimate sees every hand, and is the same for the human's suggestion as for a
// bot.
std::array<PlayerBidContext, SeatCount> EvaluateHands(const SeatCards& hands, EBidEstimate style = EBidEstimate::Table);
SeatBids GetBids(const SeatCards& hands, EBidEstimate style = EBidEstimate::Table);
SeatBids GetBids(const GameState& game);

// What the seat announces: its estimate, but no more than its team needs to reach the winning score.
Bid ChooseBid(const GameState& game, int seat, const SeatBids& estimates);

} // namespace spades

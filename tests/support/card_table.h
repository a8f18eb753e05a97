#pragma once

#include "engine/behaviour/behaviour_graph.h"
#include "game/rules/game_state.h"

// Cards and positions written as text, as in "2D 9D AS".
namespace spades {

Card CardOf(std::string_view text);
Hand HandOf(std::string_view text);
void PrintTo(const Card& card, std::ostream* out);

// A moment in a round that the leader, seat 1 unless said, leads. The hands are what is left after the cards of the
// trick, which the seats played in turn from the leader. A card that is nowhere counts as not yet seen, so spades are
// open unless all thirteen are in the hands.
struct Position {
    std::array<std::string_view, SeatCount> Hands;
    std::string_view Trick = "";
    std::array<int, SeatCount> Bids{3, 3, 3, 3};
    std::array<int, SeatCount> Tricks{};
    GameOptions Options{.SandbagPenalty = true};
    int Leader = HumanSeat;

    GameState Build() const;
};

// Scores a round with these bids and tricks, after starting it.
const Round& ScoreRound(GameState& game, std::array<int, SeatCount> bids, std::array<int, SeatCount> tricks);

// The graph that the game ships. It needs a world.
BehaviourGraph ShippedBotTree();

} // namespace spades

/*
 * Fills a round's report from the game state. Identity and options come first, then each seat's
 * order and hand, then bids, tricks and scores. The two later steps reach the flat per-seat fields
 * through one table of references, so a single loop serves all seats.
 */
#include "game/model/remote_round_data.h"

#include "game/rules/game_state.h"

namespace spades {
namespace {

struct SeatFields {
    int Seat;
    std::int16_t& Order;
    std::int16_t& Bid;
    std::int16_t& Tricks;
    std::string& Hand;
};

// The references point into `data`, so the table must not outlive it. Callers can write through a
// const SeatFields because its constness does not reach the fields referred to.
std::array<SeatFields, SeatCount> SeatsOf(RemoteRoundData& data) {
    return {{{1, data.p1_order, data.p1_bid, data.p1_tricks, data.p1_hand},
             {2, data.p2_order, data.p2_bid, data.p2_tricks, data.p2_hand},
             {3, data.p3_order, data.p3_bid, data.p3_tricks, data.p3_hand},
             {4, data.p4_order, data.p4_bid, data.p4_tricks, data.p4_hand}}};
}

// Keeps the low 16 bits, so a larger value wraps: a seed of 70000 is reported as 4464.
std::int16_t Low16(auto value) {
    return static_cast<std::int16_t>(value);
}

} // namespace

RemoteRoundData RemoteRoundData::ForRoundStart(const GameState& game) {
    return {.game_id = game.Uuid(),
            .seed = Low16(game.Seed()),
            .game_mode = Low16(game.GameMode()),
            .mercy_rule = game.MercyRule(),
            .sandbags_penalty = game.SandbagPenalty(),
            .highscore = game.HighScore()};
}

void RemoteRoundData::RecordDeal(const GameState& game) {
    for (const SeatFields& fields : SeatsOf(*this)) {
        const Player& player = game.GetPlayer(fields.Seat);
        fields.Order = Low16(player.Order);
        fields.Hand = player.Hand.ToRemoteString();
    }
}

void RemoteRoundData::RecordRoundEnd(const GameState& game) {
    for (const SeatFields& fields : SeatsOf(*this)) {
        const Player& player = game.GetPlayer(fields.Seat);
        fields.Bid = Low16(player.Bid.Amount());
        fields.Tricks = Low16(player.TricksWon);
    }
    // LastRound must already be this round, so GameState::EndRound has to run before this method.
    team1_points = Low16(game.LastRound().Team1Stats.Score);
    team2_points = Low16(game.LastRound().Team2Stats.Score);
    game_ended = game.IsWinScoreReached();
    if (game_ended && game.GameMode() == EGameMode::Competitive && game.Outcome() == EGameOutcome::Won)
        league_points = LeaguePointsPerWin;
}

std::string RemoteRoundData::ToString() const {
    return ToJson(*this);
}

} // namespace spades

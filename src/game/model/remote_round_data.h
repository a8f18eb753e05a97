#pragma once

#include "base/record.h"

#include <cstdint>

namespace spades {

// For winning a competitive game.
constexpr int LeaguePointsPerWin = 10;

class GameState;

// The report of one round, exactly as the back-end receives it. The game fills it in three steps as the round goes
// on; the sender adds the last three fields.
struct RemoteRoundData {
    static RemoteRoundData ForRoundStart(const GameState& game);
    void RecordDeal(const GameState& game);
    void RecordRoundEnd(const GameState& game);

    std::string ToString() const;

    std::string game_id;
    std::int16_t seed = 0;
    std::int16_t game_mode = 0;
    std::int16_t league_points = 0;
    bool game_ended = false;
    std::int16_t p1_order = 0, p1_bid = 0, p1_tricks = 0;
    std::string p1_hand;
    std::int16_t p2_order = 0, p2_bid = 0, p2_tricks = 0;
    std::string p2_hand;
    std::int16_t p3_order = 0, p3_bid = 0, p3_tricks = 0;
    std::string p3_hand;
    std::int16_t p4_order = 0, p4_bid = 0, p4_tricks = 0;
    std::string p4_hand;
    std::int16_t team1_points = 0;
    std::int16_t team2_points = 0;
    bool mercy_rule = false;
    bool sandbags_penalty = false;
    bool highscore = false;
    std::string registerid;
    int platform = 0;
    bool is_debug = false;

    bool operator==(const RemoteRoundData&) const = default;
    SPADES_RECORD(game_id, seed, game_mode, league_points, game_ended, p1_order, p1_bid, p1_tricks, p1_hand, p2_order,
                  p2_bid, p2_tricks, p2_hand, p3_order, p3_bid, p3_tricks, p3_hand, p4_order, p4_bid, p4_tricks,
                  p4_hand, team1_points, team2_points, mercy_rule, sandbags_penalty, highscore, registerid, platform,
                  is_debug)
};

} // namespace spades

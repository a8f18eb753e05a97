#pragma once

#include "base/log.h"
#include "base/record.h"
#include "foundation/flux/flux_event.h"

#include <fstream>

namespace spades {

class GameState;

// Keeps count of what happens in a run of the simulator, across its restarts, and writes the trace of its rounds.
class Chronicle {
public:
    // Without a path there is no trace.
    explicit Chronicle(const std::string& tracePath);

    // Once in each new world, before start-up.
    void Attach();
    // Before that world ends.
    void Detach();

    int Games() const { return _Summary.games; }
    double GameSeconds() const;
    // Since the last deal, bid, card or result.
    double SecondsWithoutProgress() const { return GameSeconds() - _LastProgress; }
    void NoteProgress() { _LastProgress = GameSeconds(); }
    void NoteFirstStart();
    // One JSON object, with the stored figures as they are now.
    std::string Report();

private:
    struct Summary {
        int games = 0;
        int rounds = 0;
        double game_seconds = 0;
        int errors = 0;
        bool resumed = false;
        int rounds_played = 0;
        int games_won = 0;
        int games_lost = 0;
        int diamonds = 0;
        int level = 0;
        SPADES_RECORD(games, rounds, game_seconds, errors, resumed, rounds_played, games_won, games_lost, diamonds,
                      level)
    };

    struct RoundLine {
        std::string game;
        int round = 0;
        int seed = 0;
        int leader = 0;
        bool high_score = false;
        bool sandbags = false;
        bool mercy = false;
        bool sort_high = false;
        int ai_version = 0;
        std::vector<std::string> hands;
        std::vector<int> bids;
        std::vector<std::string> plays;
        std::array<int, 2> points{};
        std::array<int, 2> totals{};
        std::optional<std::string> result;
        SPADES_RECORD(game, round, seed, leader, high_score, sandbags, mercy, sort_high, ai_version, hands, bids, plays,
                      points, totals, result)
    };

    void Hear(IFluxEvent event);
    void BeginRound(const GameState& game);
    void EndRound(const GameState& game);

    Summary _Summary;
    std::optional<RoundLine> _Round;
    std::ofstream _Trace;
    double _EarlierSeconds = 0;
    double _LastProgress = 0;
    LogListener _Errors{[this](LogType type, std::string_view) { _Summary.errors += type == LogType::Exception; }};
};

} // namespace spades

#pragma once

#include "app/model/rc_game.h"
#include "base/seeded_random.h"
#include "progression/weekly/model/weekly_records.h"

namespace spades {

// When the boss appears: the remote configuration, with its values brought into range.
class BossSpawnRules {
public:
    explicit BossSpawnRules(const RC_WeeklyBoss& config) : _Config(config) {}

    bool IsOpenAt(int playerLevel) const { return _Config.enabled && playerLevel >= _Config.min_player_level; }
    int MaxGamesWithoutBoss() const;
    double SpawnChance() const;
    // At least one, so that no badge is ever given for nothing.
    int WinsRequired() const;

    // Whether the boss joins the next game. It uses up a guarantee, and notes the draw if it comes to one.
    bool ShouldSpawn(WeeklyBossState& state, SeededRandom& random) const;

private:
    RC_WeeklyBoss _Config;
};

// The same player gets the same draws throughout a week, so restarting does not improve the odds.
int GetWeeklySeed(std::string_view userId, int week);

} // namespace spades

/*
 * Brings the configured values into range and decides whether the boss joins a game. The order of
 * the tests is the rule: a guarantee beats the daily limit, the limit beats the forced
 * appearances, and those beat the gap between bosses and the draw.
 */
#include "progression/weekly/boss_spawn_rules.h"

#include <algorithm>
#include <utility>

namespace spades {

int BossSpawnRules::MaxGamesWithoutBoss() const {
    return std::max(1, _Config.max_games_without_boss);
}

double BossSpawnRules::SpawnChance() const {
    return std::clamp(_Config.spawn_chance_percent, 1, 100) / 100.0;
}

int BossSpawnRules::WinsRequired() const {
    return std::max(1, _Config.wins_required);
}

bool BossSpawnRules::ShouldSpawn(WeeklyBossState& state, SeededRandom& random) const {
    if (std::exchange(state.NextBossGuaranteed, false))
        return true;
    if (_Config.daily_spawn_limit >= 1 && state.DailyBossSpawns >= _Config.daily_spawn_limit)
        return false;
    if (!state.IntroFirstSpawnDone || (_Config.force_second_if_not_win_yet && state.BossWinsThisWeek == 0))
        return true;
    if (state.GamesSinceLastBoss < _Config.min_games_between_boss)
        return false;
    // With a minimum of 2 and a maximum of 5, counts 0 and 1 refuse, 2 to 4 draw, and 5 is
    // certain.
    if (state.GamesSinceLastBoss >= MaxGamesWithoutBoss())
        return true;
    state.LastRollChance = random.NextDouble();
    return state.LastRollChance < SpawnChance();
}

int GetWeeklySeed(std::string_view userId, int week) {
    return static_cast<int>(Crc32(userId) * 31u + 16337u + static_cast<std::uint32_t>(week));
}

} // namespace spades

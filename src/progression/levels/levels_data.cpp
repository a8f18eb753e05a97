/*
 * Holds the changes to the saved standing, each of which ends in a write; changes of level go
 * through SetLevel, so analytics hears of them too.
 */
#include "progression/levels/levels_data.h"

#include "base/saturating.h"
#include "services/analytics/analytics_manager.h"

#include <utility>

namespace spades {

void LevelsData::Initialize() {
    // A file seen before gets its own level set again, which reports it anew.
    const bool isNew = !std::exchange(_Initialized, true);
    SetLevel(isNew ? 1 : _CurrentLvl);
}

void LevelsData::SetLevel(int lvl) {
    _CurrentLvl = lvl;
    Save();
    AnalyticsManager::SetUserProperty("USER_XP_LVL", std::to_string(lvl));
}

void LevelsData::AddXp(int xp) {
    SetXP(SaturatingAdd(_CurrentXP, xp));
}

void LevelsData::SetXP(int xp) {
    _CurrentXP = xp;
    Save();
}

void LevelsData::LevelUp(int xpLeft) {
    _CurrentXP = xpLeft;
    SetLevel(_CurrentLvl + 1);
}

void LevelsData::SetDataMigrated() {
    _DataMigrated = true;
    Save();
}

} // namespace spades

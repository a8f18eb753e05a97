/*
 * Turns granted experience into levels by the table given at initialisation, while LevelsData
 * holds and saves the standing. A grant is added whole, then levels are bought one by one until
 * the remainder falls short, a row is missing or the table's maximum is reached.
 */
#include "progression/levels/level_manager.h"

#include "base/saturating.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"

namespace spades {

LevelManager& LevelManager::Instance() {
    return World::Get<LevelManager>();
}

void LevelManager::Initialize() {
    Initialize(LoadData<LevelTable>(DataConstants::GameBundle, "LevelManager"));
}

void LevelManager::Initialize(LevelTable table) {
    LevelManager& manager = Instance();
    manager._Instantiated = true;
    manager._Table = std::move(table);
    manager._Data = LevelsData::LoadOrReset(
        LevelsData::FileName,
        AnalyticsManager::FailureReporter("[LevelManager] Failed to load level data: {0} -> {1}"));
    manager._Data.Initialize();
}

int LevelManager::GetXpToLvl(int lvl) const {
    const LevelRequirements* row = _Table._LevelRequirements.Find(lvl);
    return row ? row->NeededXP : 0;
}

// Adds what the levels already left have cost to the experience inside the current one: with 100
// and 200 needed for levels 1 and 2, level 3 with 50 gives 350.
int LevelManager::GetTotalEarnedXP() const {
    int total = CurrentXP();
    for (const auto& [level, row] : _Table._LevelRequirements)
        if (level < CurrentLvl())
            total = SaturatingAdd(total, row.NeededXP);
    return total;
}

void LevelManager::AddXP(int amount) {
    _Data.AddXp(amount);
    while (TryLevelUp())
        if (CurrentLvl() >= _Table._MaxLevel)
            break;
}

bool LevelManager::TryLevelUp() {
    const LevelRequirements* row = _Table._LevelRequirements.Find(CurrentLvl());
    if (!row || CurrentXP() < row->NeededXP)
        return false;
    // With 250 experience and 100 needed, 150 carries over, and the loop in AddXP tests it against
    // the next row.
    _Data.LevelUp(CurrentXP() - row->NeededXP);
    AdjustManager::LogEvent(AdjustEventEnum::Level_Up);
    AdjustManager::LogMilestone("Reach_Level_{0}", CurrentLvl());
    return true;
}

} // namespace spades

#pragma once

#include "base/udictionary.h"
#include "progression/levels/levels_data.h"

namespace spades {

struct LevelRequirements {
    // To leave the level.
    int NeededXP = 0;
    SPADES_RECORD(NeededXP)
};

// The asset "LevelManager". A level without a row is never left.
struct LevelTable {
    // Where a chain of level-ups stops.
    int _MaxLevel = 100;
    UDictionary<int, LevelRequirements> _LevelRequirements;
    SPADES_RECORD(_MaxLevel, _LevelRequirements)
};

// The player's level and experience. Experience that reaches the level's requirement raises the level, and the surplus
// carries over, across several levels if need be. Until it is initialised it answers level 1.
class LevelManager {
public:
    static LevelManager& Instance();
    static bool HasInstance() { return Instance()._Instantiated; }

    // With the game's own table.
    static void Initialize();
    static void Initialize(LevelTable table);

    int CurrentLvl() const { return _Data.CurrentLvl(); }
    int CurrentXP() const { return _Data.CurrentXp(); }
    int XpToNextLvl() const { return GetXpToLvl(CurrentLvl()); }
    // What it takes to leave that level; 0 when it has no row.
    int GetXpToLvl(int lvl) const;
    int GetTotalEarnedXP() const;
    bool DataMigrated() const { return _Data.DataMigrated(); }

    void AddXP(int amount);
    void Debug_SetLevel(int lvl) { _Data.SetLevel(lvl); }

private:
    bool TryLevelUp();

    LevelTable _Table;
    LevelsData _Data;
    bool _Instantiated = false;
};

} // namespace spades

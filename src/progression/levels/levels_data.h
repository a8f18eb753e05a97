#pragma once

#include "foundation/persistence/persistent_data_helper.h"

namespace spades {

// The save file of the player's level and of the experience gathered inside it. Every change is saved at once.
class LevelsData : public PersistentDataHelper<LevelsData> {
public:
    static constexpr std::string_view FileName = "LvlData";

    int CurrentXp() const { return _CurrentXP; }
    int CurrentLvl() const { return _CurrentLvl; }
    bool DataMigrated() const { return _DataMigrated; }

    void Initialize();
    // Also tells analytics the level.
    void SetLevel(int lvl);
    void AddXp(int xp);
    void SetXP(int xp);
    // One write for both, so that no interruption can take the experience without giving the level.
    void LevelUp(int xpLeft);
    void SetDataMigrated();

    SPADES_RECORD(_CurrentXP, _CurrentLvl, _DataMigrated, _Initialized)

private:
    int _CurrentXP = 0;
    int _CurrentLvl = 1;
    bool _DataMigrated = false;
    bool _Initialized = false;
};

} // namespace spades

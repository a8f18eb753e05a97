/*
 * Checks how LevelManager turns experience into levels, saves the result and reports it. The tests
 * use a small table of 100, 150 and 200 points for the first three levels, or the built-in one,
 * and read back the level, the telemetry and the saved file.
 */
#include "progression/levels/level_manager.h"
#include "services/attribution/adjust_manager.h"
#include "support/telemetry.h"
#include "support/world_test.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Levels : public WorldTest {
protected:
    Levels() { AdjustManager::Initialize({}, false, ""); }

    static LevelManager& Manager() { return LevelManager::Instance(); }
    static std::pair<int, int> LevelAndXP() { return {Manager().CurrentLvl(), Manager().CurrentXP()}; }
    static void Start(int maxLevel = 100) {
        LevelManager::Initialize({maxLevel, {{1, {100}}, {2, {150}}, {3, {200}}}});
    }
};

TEST_F(Levels, SurplusCarriesAcrossSeveralLevelsAndOverARestart) {
    Start();
    Manager().AddXP(90);
    // 290 in all: 100 and 150 fill the first two levels and 40 are left in the third.
    Manager().AddXP(200);
    EXPECT_THAT(Telemetry::Milestones(), ElementsAre("level_up", "reach_level_2", "level_up", "reach_level_3"));
    EXPECT_THAT(Telemetry::UserProperties(), ElementsAre("USER_XP_LVL=1", "USER_XP_LVL=2", "USER_XP_LVL=3"));
    Restart();
    Start();
    EXPECT_THAT(LevelAndXP(), Pair(3, 40));
    EXPECT_EQ(Manager().GetTotalEarnedXP(), 290);
}

TEST_F(Levels, TheCapEndsAChainAndALevelWithoutARowIsNeverLeft) {
    Start(2);
    // 450 less 100 leaves 350 at level 2, where the cap ends the chain. A later call still moves
    // on by one level, even with 0 points: 350 less 150, then 200 less 200. Level 4 has no row, so
    // points pile up there and stop at INT_MAX.
    Manager().AddXP(450);
    EXPECT_THAT(LevelAndXP(), Pair(2, 350));
    Manager().AddXP(0);
    Manager().AddXP(0);
    EXPECT_THAT(LevelAndXP(), Pair(4, 0));
    Manager().AddXP(INT_MAX);
    Manager().AddXP(1);
    EXPECT_THAT(LevelAndXP(), Pair(4, INT_MAX));
    EXPECT_EQ(Manager().XpToNextLvl(), 0);
}

TEST_F(Levels, FiveWonGamesReachTheLeaguesAndMilestonesEndAtTwenty) {
    LevelManager::Initialize();
    Manager().AddXP(5 * 50);
    EXPECT_EQ(Manager().CurrentLvl(), 4);
    for (int level = 1; level <= 100; ++level)
        EXPECT_GT(Manager().GetXpToLvl(level), Manager().GetXpToLvl(level - 1));

    Manager().Debug_SetLevel(20);
    Telemetry::Clear();
    Manager().AddXP(Manager().XpToNextLvl());
    EXPECT_THAT(Telemetry::Milestones(), ElementsAre("level_up"));
}

TEST_F(Levels, ADamagedFileIsReportedAndStartsAfresh) {
    // One unreadable field drops the whole file, the valid 70 too, and defaults are written in its
    // place.
    SaveFile::Write(SaveFile::PathOf("LvlData"), R"({"_CurrentXP":70,"_CurrentLvl":"nine"})");
    Start();
    EXPECT_THAT(Telemetry::Exceptions(),
                ElementsAre(testing::StartsWith("[LevelManager] Failed to load level data: ")));
    EXPECT_EQ(SaveFile::Read(SaveFile::PathOf("LvlData")),
              R"({"_CurrentXP":0,"_CurrentLvl":1,"_DataMigrated":false,"_Initialized":true})");
}

} // namespace
} // namespace spades

#pragma once

#include "foundation/singletons/scene_singleton.h"
#include "foundation/time/time_keeper.h"
#include "progression/weekly/boss_spawn_rules.h"
#include "progression/weekly/server_clock.h"

namespace spades {

// Decides, as each new game is set up, whether the weekly boss takes the right-hand opponent's seat, and keeps the
// week's counters for that in the record Tamsel::WeeklyBossState. A new week is noticed when the application starts;
// the challenge then rests until the player starts it again.
class WeeklyBossManager : public SceneSingleton<WeeklyBossManager> {
public:
    // By the remote configuration as it stands now.
    static BossSpawnRules Rules();

    // Nothing happens while the challenge is switched off or the player's level is too low.
    void StartChallenge();
    WeeklyBossInfo PrepareMatch();
    // For a saved game taken up again: its boss, as the game was saved with it, still plays while this week's
    // challenge runs. Nothing more is spent on it.
    WeeklyBossInfo ResumeMatch(const WeeklyBossInfo& saved);
    void ReportMatchEnd(bool playerWon);
    // Only a game prepared or resumed in this run can be a boss game.
    bool IsBossActiveThisMatch() const { return _BossActiveThisMatch; }

    // The reward for an advert, which also starts that offer's cooldown.
    void GuaranteeNextBoss();
    void HardResetForNewWeek(int weekIndex);

private:
    void Initialize() override;

    static bool IsOpenToPlayer();
    static int CurrentWeek();
    void SeedForWeek();
    void MaybeResetDailyWindow();
    void OnBossSpawned();

    ServerClock _Clock{TimeKeeper::GetUTCTimeFromServer};
    SeededRandom _Rng{0};
    bool _BossActiveThisMatch = false;
    int _LastDeviceDayIdSession = -1;
};

} // namespace spades

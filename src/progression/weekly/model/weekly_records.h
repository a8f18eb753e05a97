#pragma once

#include "base/record.h"

#include <cstdint>

namespace spades {

// The counters that decide in which games of the week the boss appears. Times are UTC ticks, 0 for never.
struct WeeklyBossState {
    bool Initialized = false;
    bool IsActive = false; // the player has started this week's challenge
    int WeekIndex = 0;
    int BossWinsThisWeek = 0; // games won against the boss
    int BossesThisWeek = 0;
    int DailyBossSpawns = 0;
    std::int64_t LastBossWinUtcTicks = 0;
    int LastServerDayId = 0;
    int GamesSinceLastBoss = 0;
    bool IntroFirstSpawnDone = false;
    int MatchesSinceChallengeStart = 0;
    double LastRollChance = 0;
    std::int64_t LastAdUtcTicks = 0;
    bool NextBossGuaranteed = false;

    SPADES_RECORD(Initialized, IsActive, WeekIndex, BossWinsThisWeek, BossesThisWeek, DailyBossSpawns,
                  LastBossWinUtcTicks, LastServerDayId, GamesSinceLastBoss, IntroFirstSpawnDone,
                  MatchesSinceChallengeStart, LastRollChance, LastAdUtcTicks, NextBossGuaranteed)
};

// Whether the boss plays in a game, and in which seat.
struct WeeklyBossInfo {
    bool IsBossInGame = false;
    int BotBossId = -1;
};

// The way to this week's badge. A badge's id is its year times 100 plus its week.
struct WeeklyData {
    int CurrentBadgeID = 0;
    int PendingUnlockedBadge = 0; // won, but not yet shown flying into the collection; 0 for none
    int CurrentProgress = 0;
    int ProgressAtLastUIVisit = 0;
    std::int64_t LastFetch = 0;
    std::int64_t LastFetchedTime = 0;

    void Reset() { CurrentProgress = ProgressAtLastUIVisit = 0; }

    SPADES_RECORD(CurrentBadgeID, PendingUnlockedBadge, CurrentProgress, ProgressAtLastUIVisit, LastFetch,
                  LastFetchedTime)
};

struct BadgeData {
    int ID = 0;
    std::int64_t Date = 0; // UTC ticks of the unlock

    SPADES_RECORD(ID, Date)
};

// The collection, in the order it was won.
struct BadgesData {
    std::vector<BadgeData> Unlocked;

    SPADES_RECORD(Unlocked)
};

} // namespace spades

#include "progression/weekly/weekly_boss_manager.h"

#include "app/records/tamsel.h"
#include "base/saturating.h"
#include "game/rules/seats.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/week_calendar.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

WeeklyBossState& State() {
    return Tamsel::WeeklyBossState().Edit();
}

void CountOne(int& counter) {
    counter = SaturatingAdd(counter, 1);
}

} // namespace

BossSpawnRules WeeklyBossManager::Rules() {
    return BossSpawnRules(Tamsel::WeeklyBoss().Value());
}

bool WeeklyBossManager::IsOpenToPlayer() {
    return Rules().IsOpenAt(LevelManager::Instance().CurrentLvl());
}

void WeeklyBossManager::Initialize() {
    if (!State().Initialized || State().WeekIndex != CurrentWeek())
        HardResetForNewWeek(CurrentWeek());
    SeedForWeek();
    _Clock.RefreshServerTimeIfNeeded();
}

// By the device's clock, as the start checks it: the server has not answered by then, and a week stored by another
// clock would reset the challenge at every start on which the two disagree. The server's time rules the days.
int WeeklyBossManager::CurrentWeek() {
    return GetIsoWeekOfYear(TimeKeeper::UtcNow());
}

void WeeklyBossManager::SeedForWeek() {
    _Rng = SeededRandom(GetWeeklySeed(Tamsel::UserName().Value(), State().WeekIndex));
}

void WeeklyBossManager::HardResetForNewWeek(int weekIndex) {
    State() = {.Initialized = true,
               .WeekIndex = weekIndex,
               .LastServerDayId = ToDayId(_Clock.GetCurrentUtc()),
               .GamesSinceLastBoss = Rules().MaxGamesWithoutBoss()};
    Tamsel::ScheduleSave();
    SeedForWeek();
    _Clock.ClearThrottle();
}

void WeeklyBossManager::StartChallenge() {
    if (!IsOpenToPlayer())
        return;
    HardResetForNewWeek(CurrentWeek());
    State().IsActive = true;
    AnalyticsManager::LogEvent(AnalyticsEvent::StartWeeklyChallenge, {{AnalyticsParam::WEEK, State().WeekIndex}});
}

WeeklyBossInfo WeeklyBossManager::PrepareMatch() {
    _BossActiveThisMatch = false;
    if (!State().IsActive || !IsOpenToPlayer())
        return {};
    CountOne(State().MatchesSinceChallengeStart);
    _Clock.RefreshServerTimeIfNeeded();
    MaybeResetDailyWindow();
    if (Rules().ShouldSpawn(State(), _Rng))
        OnBossSpawned();
    // In the frame in which the new game is first saved, so that a guarantee is never spent twice.
    Tamsel::SaveThisFrame();
    return _BossActiveThisMatch ? WeeklyBossInfo{true, RightSeat} : WeeklyBossInfo{};
}

WeeklyBossInfo WeeklyBossManager::ResumeMatch(const WeeklyBossInfo& saved) {
    _BossActiveThisMatch = saved.IsBossInGame && State().IsActive && IsOpenToPlayer();
    return _BossActiveThisMatch ? saved : WeeklyBossInfo{};
}

// The cap on bosses lifts a day after the last win; before the first win, with each new date.
void WeeklyBossManager::MaybeResetDailyWindow() {
    WeeklyBossState& state = State();
    const DateTime now = _Clock.GetCurrentUtc();
    const int today = ToDayId(now);
    bool newWindow = false;
    if (state.LastBossWinUtcTicks > 0) {
        newWindow = now - DateTime(state.LastBossWinUtcTicks) >= TimeSpan::FromDays(1);
    } else if (_Clock.HasServerAnchor()) {
        const int lastDay = std::exchange(state.LastServerDayId, today);
        newWindow = lastDay != 0 && lastDay != today;
    } else {
        newWindow = std::exchange(_LastDeviceDayIdSession, today) != today;
    }
    if (newWindow)
        state.DailyBossSpawns = 0;
}

void WeeklyBossManager::OnBossSpawned() {
    _BossActiveThisMatch = true;
    State().GamesSinceLastBoss = 0;
    State().IntroFirstSpawnDone = true;
    CountOne(State().BossesThisWeek);
    CountOne(State().DailyBossSpawns);
}

void WeeklyBossManager::ReportMatchEnd(bool playerWon) {
    const bool bossGame = std::exchange(_BossActiveThisMatch, false);
    if (!IsOpenToPlayer())
        return;
    State().GamesSinceLastBoss = bossGame ? 0 : SaturatingAdd(State().GamesSinceLastBoss, 1);
    if (bossGame && playerWon) {
        CountOne(State().BossWinsThisWeek);
        State().LastBossWinUtcTicks = _Clock.GetCurrentUtc().Ticks();
    }
    Tamsel::ScheduleSave();
}

void WeeklyBossManager::GuaranteeNextBoss() {
    State().NextBossGuaranteed = true;
    State().LastAdUtcTicks = TimeKeeper::UtcNow().Ticks();
    // The advert has been watched: a kill before the game starts must neither lose the boss nor the cool-down.
    Tamsel::SaveThisFrame();
}

} // namespace spades

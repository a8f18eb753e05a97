#include "progression/weekly/weekly_store.h"

#include "app/records/tamsel.h"
#include "base/saturating.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "game/model/game_events.h"
#include "platform/device.h"
#include "progression/weekly/model/weekly_events.h"
#include "progression/weekly/week_calendar.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

WeeklyData& Data() {
    return Tamsel::WeeklyData().Edit();
}

WeekRule DeviceWeeks() {
    return World::Get<Device>().Culture().Weeks();
}

int CurrentWeek() {
    return GetDateID(TimeKeeper::UtcNow(), DeviceWeeks());
}

// Starts on the present week's badge, if that is not the one in hand.
void FollowCalendar() {
    const int id = CurrentWeek();
    if (id != Data().CurrentBadgeID) {
        Data().CurrentBadgeID = id;
        Data().Reset();
    }
    Tamsel::ScheduleSave();
}

bool OwnsCurrentBadge() {
    return std::ranges::count(Tamsel::Badges()->Unlocked, Data().CurrentBadgeID, &BadgeData::ID) > 0;
}

// A badge that was earned but never reached the collection joins it now, without a date. One whose flight into the
// collection was cut short in an earlier week is no longer pending: left so, it would hold every later week open.
void CheckIfPastBadgeWasNotCollected() {
    if (WeeklyStore::IsWeekCompleted())
        Tamsel::AddUnlockedBadge({.ID = Data().CurrentBadgeID});
    if (Data().PendingUnlockedBadge != CurrentWeek())
        Data().PendingUnlockedBadge = 0;
}

void CountBossWin() {
    WeeklyData& data = Data();
    data.CurrentProgress = SaturatingAdd(data.CurrentProgress, 1);
    Tamsel::SaveThisFrame();
    AnalyticsManager::LogEvent(AnalyticsEvent::BadgeGameWon, {{AnalyticsParam::COUNT, data.CurrentProgress}});
    if (!WeeklyStore::IsWeekCompleted())
        return;
    data.CurrentProgress = WeeklyStore::WinsRequired();
    data.PendingUnlockedBadge = data.CurrentBadgeID;
    Tamsel::AddUnlockedBadge({data.CurrentBadgeID, TimeKeeper::UtcNow().Ticks()});
    AnalyticsManager::LogEvent(AnalyticsEvent::UnlockedBadge,
                               {{AnalyticsParam::WEEK, Tamsel::WeeklyBossState()->WeekIndex}});
}

} // namespace

int WeeklyStore::WinsRequired() {
    return WeeklyBossManager::Rules().WinsRequired();
}

bool WeeklyStore::IsWeekCompleted() {
    return Tamsel::WeeklyData()->CurrentProgress >= WinsRequired();
}

DateTime WeeklyStore::NextWeekDate() {
    return spades::NextWeekDate(TimeKeeper::UtcNow(), DeviceWeeks());
}

void WeeklyStore::Initialize() {
    _WeeklyImagesDB =
        TryLoadData<WeeklyImagesDB>(DataConstants::GameBundle, "WeeklyImagesDB").value_or(WeeklyImagesDB{});
    CheckIfPastBadgeWasNotCollected();
    FollowCalendar();
    _Countdown.Replace(UpdateTime());
    // Making the manager is what moves the boss on to a new week.
    WeeklyBossManager::Instance();
}

void WeeklyStore::Dispose() {
    _Countdown.Stop();
    OnTimeLeftChanged.Clear();
    BaseSceneStore::Dispose();
}

void WeeklyStore::OnDispatch(IFluxEvent event) {
    if (event.Is<GameWon, GameLost>())
        OnGameEnded(event.Is<GameWon>());
    else if (event.Is<OnBadgeClaimedEvent>())
        OnBadgeClaimed();
}

void WeeklyStore::OnGameEnded(bool won) {
    WeeklyBossManager& boss = WeeklyBossManager::Instance();
    const bool bossGame = boss.IsBossActiveThisMatch();
    boss.ReportMatchEnd(won);
    if (bossGame && !won)
        AnalyticsManager::LogEvent(AnalyticsEvent::BadgeGameFailed, {{AnalyticsParam::COUNT, Data().CurrentProgress}});
    if (bossGame && won && !OwnsCurrentBadge())
        CountBossWin();
}

void WeeklyStore::OnBadgeClaimed() {
    if (Data().PendingUnlockedBadge == 0)
        return;
    Data().PendingUnlockedBadge = 0;
    FollowCalendar();
    EmitChanges(OnBadgeClaimedEvent{});
}

// Runs for the whole run, and counts down to each next week in turn.
Routine WeeklyStore::UpdateTime() {
    DateTime nextWeek = NextWeekDate();
    for (;;) {
        const TimeSpan left = nextWeek - TimeKeeper::UtcNow();
        const CountdownText countdown = FormatCountdown(left);
        _TimeLeft = countdown.Text;
        try {
            OnTimeLeftChanged.Raise();
        } catch (const std::exception& error) {
            AnalyticsManager::LogException(error);
        }
        co_await WaitRealTime(countdown.RefreshSeconds);
        if (left <= TimeSpan{}) {
            nextWeek = NextWeekDate();
            OnWeekOver();
        }
    }
}

void WeeklyStore::OnWeekOver() {
    // A pending badge holds its week open until it is claimed.
    if (Data().PendingUnlockedBadge != 0)
        return;
    FollowCalendar();
    EmitChanges(OnWeeklyTimerOverEvent{});
}

BadgeInfo WeeklyStore::GetCurrentBadgeInfo() const {
    return {.Sprite = _WeeklyImagesDB.GetWeeklyImage(Tamsel::WeeklyData()->CurrentBadgeID)};
}

std::vector<BadgeInfo> WeeklyStore::GetUnlockedBadgesInfos() const {
    std::vector<BadgeInfo> badges;
    for (const BadgeData& badge : Tamsel::Badges()->Unlocked)
        badges.push_back({badge.ID, badge.Date, _WeeklyImagesDB.GetWeeklyImage(badge.ID)});
    return badges;
}

} // namespace spades

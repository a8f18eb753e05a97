#include "progression/leagues/leagues_manager.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "base/log.h"
#include "base/saturating.h"
#include "foundation/flux/dispatcher.h"
#include "foundation/time/time_keeper.h"
#include "platform/culture.h"
#include "progression/leagues/leaderboard.h"
#include "progression/leagues/model/league_calendar.h"
#include "progression/levels/level_manager.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/countries/country_database.h"

namespace spades {
namespace {

// A pause of this length ends the league session.
constexpr double kLastPauseMaxSessionMinutes = 60;

// A last login later than now was stored while the clock ran ahead. Taken as it is, it would keep the next weeks from
// being examined until the clock caught up with it, so it counts as none and the next check stores the present.
std::optional<DateTime> GetLastLogin(DateTime now) {
    const std::optional<DateTime> last = DateTime::ParseIso(Tamsel::LastLeagueLogin().Value());
    if (!last || *last <= now)
        return last;
    Log::Warning(Format("[LeaguesManager] The last login {0} is later than now, and counts as none",
                        Tamsel::LastLeagueLogin().Value()));
    return std::nullopt;
}

// As "2025-03-09 14:30:00Z".
void SaveLastLogin(DateTime date) {
    Tamsel::LastLeagueLogin().Set(ReplaceAll(date.ToString(), "T", " "));
    Tamsel::ScheduleSave();
}

bool IsInHistory(const std::string& week) {
    return std::ranges::count(Tamsel::WeeklyLeagues()->WeeklyLeagues, week, &WeeklyLeagueData::Week) > 0;
}

} // namespace

void LeaguesManager::Init() {
    const auto readSwitch = [this] { _Enabled = Tamsel::Leagues()->enabled; };
    readSwitch();
    Tamsel::RegisterAction(*this, readSwitch);
    CountryDatabase::Initialize();
    if (IStore* appStore = Dispatcher::GetStore(StoreIDs::Spades))
        appStore->RegisterObserver(this);
    PayPromotionPrize();
    _Identity.FetchUserInfo();
}

void LeaguesManager::Refresh(IFluxEvent event) {
    if (const auto* name = event.As<ChangeUserNameEvent>())
        _Identity.SetUserChosenUserName(name->UserName);
    else if (const auto* country = event.As<ChangeUserCountryEvent>())
        _Identity.ChangeUserCountry(country->CountryCode);
    else if (const auto* selected = event.As<SelectAvatarEvent>())
        OnAvatarChosen(selected->Avatar);
    else if (const auto* bought = event.As<AvatarPurchasedEvent>())
        OnAvatarChosen(bought->Avatar);
}

// The back-end's avatar wins at the next start, so it must hear of one that was bought as of one that was selected.
void LeaguesManager::OnAvatarChosen(const std::string& avatarId) {
    if (AvatarManager::Instance().IsAvatarUnlocked(avatarId))
        _Identity.ChangeUserAvatar(avatarId);
}

void LeaguesManager::OnApplicationPause(bool paused) {
    const DateTime now = TimeKeeper::UtcNow();
    if (paused) {
        _LastPause = now;
    } else if ((now - _LastPause).TotalMinutes() >= kLastPauseMaxSessionMinutes) {
        Tamsel::IncrementAndSave(Tamsel::LeagueSessionCount());
        _UpdateWeekData = false;
    }
}

int LeaguesManager::GetCurrentUserRank() {
    return Tamsel::IsUserInLeague().Value() ? Tamsel::League()->User.Rank : -1;
}

TimeSpan LeaguesManager::GetTimeToEndOfLeague() {
    return LeagueCalendar::GetTimeToEndOfLeague(TimeKeeper::UtcNow());
}

int LeaguesManager::TakePromotionPrize() {
    const int prize = std::exchange(Tamsel::WeeklyLeagues().Edit().UnpaidPrize, 0);
    if (prize != 0)
        Tamsel::Save();
    return std::max(prize, 0);
}

void LeaguesManager::PayPromotionPrize() {
    if (const int prize = TakePromotionPrize())
        LevelManager::Instance().AddXP(prize);
}

// The answers come in the order of the requests, so the past week is judged against the tier that was just fetched.
void LeaguesManager::FetchLeaguesData() {
    if (!_Enabled)
        return;
    PayPromotionPrize();
    FetchLeagueInfo();
    FetchLeagues();
    UpdateWeekData();
}

void LeaguesManager::FetchLeagueInfo() {
    Requests::SvGetLeague().SendRequest(Guard([this](const ServiceRequest& done) {
        const auto info = done.Answer<LeagueInfoResponseJSON>();
        _TierIsCurrent = info && info->success;
        if (_TierIsCurrent) {
            Tamsel::SetLeagueTier(Leaderboard::MapLeagueType(info->league));
            Tamsel::ScheduleSave();
        }
        OnFetchLeagueInfo.Raise(done.Succeeded());
    }));
}

void LeaguesManager::FetchLeagues() {
    Requests::SvGetLeagueLeaderboard().SendRequest(Guard([this](const ServiceRequest& done) {
        if (!done.Succeeded())
            Log::Error("[LeaguesManager] Failed to fetch leagues");
        else if (const auto board = Leaderboard::Read(done.ResponseBody))
            Leaderboard::Store(*board);
        OnFetchLeagueData.Raise(done.Succeeded());
    }));
}

void LeaguesManager::UpdateWeekData() {
    const DateTime now = TimeKeeper::UtcNow();
    const std::optional<DateTime> last = GetLastLogin(now);
    if (!last || (now - *last).Days() > Tamsel::Leagues()->max_days_to_check_past_leagues ||
        Tamsel::LeagueSessionCount().Value() == 1)
        return SaveLastLogin(now);
    if (*last < LeagueCalendar::GetWeekStart(now) && !std::exchange(_UpdateWeekData, true))
        CheckPastWeekUpdates(last->Year(), WeekOfYear(*last, MondayFirstFourDayWeek));
}

// The last login moves on only with the answer. Should none come, or the game be closed first, the next league session
// asks again and the prize is not lost.
void LeaguesManager::CheckPastWeekUpdates(int year, int week) {
    Tamsel::IsUserInLeague().Set(false);
    const auto onAnswer = [this, year, week, askedAt = TimeKeeper::UtcNow()](const ServiceRequest& done) {
        const auto answer = done.Answer<LeagueResponseJSON>();
        if (!answer || !_TierIsCurrent)
            return Log::Error(Format("[LeaguesManager] Failed to fetch past leagues of week:{0} year:{1}", week, year));
        SaveLastLogin(askedAt);
        if (const LeaguePlayerJSON* me = answer->success ? answer->leaderboard.FindMe() : nullptr)
            CheckUserUpdates(Format("{0}/{1}", week, year), Leaderboard::MapLeagueType(answer->leaderboard.league),
                             me->rank);
    };
    Requests::SvGetLeagueLeaderboard(year, week).SendRequest(Guard(onAnswer));
}

void LeaguesManager::CheckUserUpdates(const std::string& week, ELeagueType pastLeague, int lastRank) {
    if (pastLeague == ELeagueType::None)
        return;
    const ELeagueType current = Tamsel::LeagueTier();
    // A week that is in the history has had its prize; only a clock that was set back leads to it again.
    const bool promoted = pastLeague < current && !IsInHistory(week);
    if (promoted) {
        int& owed = Tamsel::WeeklyLeagues().Edit().UnpaidPrize;
        owed = SaturatingAdd(owed, Tamsel::GetLeaguePrize(lastRank));
    }
    Tamsel::AddWeeklyLeagueData(week, pastLeague, lastRank);
    Tamsel::Save();

    if (promoted && OnLeaguePromoted.HasListeners())
        OnLeaguePromoted.Raise(current, lastRank, lastRank);
    else if (promoted)
        PayPromotionPrize();
    else if (pastLeague > current)
        OnLeagueDemoted.Raise(current, lastRank);
    OnLeagueUserCompletedWeek.Raise(week, lastRank, pastLeague, current);
}

} // namespace spades

/*
 * Reads and edits the league side of the record store: the current tier, the unlocked badges, the
 * results week by week and the avatars kept by player name. Each function reaches its data through
 * the record accessors, so nothing is held here between calls. Only the weekly result asks for a
 * save itself; the other changes wait for whichever save comes next.
 */
#include "app/records/tamsel.h"

namespace spades::Tamsel {

ELeagueType LeagueTier() {
    return ELeagueType{LeagueType().Value()};
}

void SetLeagueTier(ELeagueType tier) {
    LeagueType().Set(static_cast<int>(tier));
}

void AddUnlockedBadge(const BadgeData& badge) {
    std::vector<BadgeData>& unlocked = Badges().Edit().Unlocked;
    // A badge is known by its ID alone, so one that is already unlocked is left as it stands.
    if (std::ranges::find(unlocked, badge.ID, &BadgeData::ID) == unlocked.end())
        unlocked.push_back(badge);
}

void AddWeeklyLeagueData(std::string_view date, ELeagueType league, int position) {
    std::vector<WeeklyLeagueData>& weeks = WeeklyLeagues().Edit().WeeklyLeagues;
    const auto known = std::ranges::find(weeks, date, &WeeklyLeagueData::Week);
    // A second result for the same week overwrites the first, so that GetPlacesPositionCount
    // cannot count one week twice.
    WeeklyLeagueData& week = known != weeks.end() ? *known : weeks.emplace_back();
    week = {std::string(date), ToString(league), position};
    ScheduleSave();
}

int GetPlacesPositionCount(int position) {
    return static_cast<int>(std::ranges::count(WeeklyLeagues()->WeeklyLeagues, position, &WeeklyLeagueData::Pos));
}

ELeagueType GetHighestRank() {
    const std::vector<WeeklyLeagueData>& weeks = WeeklyLeagues()->WeeklyLeagues;
    if (weeks.empty())
        return ELeagueType::None;
    // The league of the week with the smallest position, the earliest among equals: positions 3,
    // 1, 1 give the second entry's. The list must not be empty here.
    const std::string& tier = std::ranges::min_element(weeks, {}, &WeeklyLeagueData::Pos)->League;
    // Text that is no name of the enum is tried as a number, and failing that gives the value 0.
    return ParseEnum<ELeagueType>(tier).value_or(ELeagueType{ParseInt(tier).value_or(0)});
}

EPromotionStatus GetUserPromotionStatus() {
    if (League()->User.InPromotionRange)
        return EPromotionStatus::Promotion;
    return League()->User.InDemotionRange ? EPromotionStatus::Demotion : EPromotionStatus::None;
}

void AddAvatarRandomId(const std::string& playerName, int avatarId) {
    WeeklyLeagues().Edit().RandomPlayersAvatars[playerName] = avatarId;
}

void RemoveAvatarRandomId(const std::string& playerName) {
    WeeklyLeagues().Edit().RandomPlayersAvatars.Remove(playerName);
}

int GetPlayerRandomAvatar(const std::string& playerName) {
    const int* avatarId = WeeklyLeagues()->RandomPlayersAvatars.Find(playerName);
    return avatarId ? *avatarId : LeagueUser::kNoAvatar;
}

void ClearAvatarRandomIds() {
    WeeklyLeagues().Edit().RandomPlayersAvatars.Clear();
}

} // namespace spades::Tamsel

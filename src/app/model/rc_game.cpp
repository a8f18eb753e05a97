/*
 * Supplies the default values for bots, economy, leagues, the weekly boss, rating and
 * notifications, and states the bounds that fetched ones must keep. GetDefault fills a record by
 * member name, and members it leaves out stay zero or false. CheckRanges passes each bounded
 * member with its name to the range helpers, using the shared RemoteBounds or the limits below.
 * RC_AI has a second, stricter test in IsValid.
 */
#include "app/model/rc_game.h"

namespace spades {
namespace {

using namespace RemoteBounds;

// In seconds. IsValid and CheckRanges share these two limits, so their upper ends cannot drift
// apart.
constexpr float kLongestOnline = 15;
constexpr float kLongestOffline = 5;
constexpr int kLongestAbsenceDays = 366;
constexpr int kHoursOfAWeek = 7 * 24;
// 7 * 24 * 3600 = 604,800, which fits an int easily.
constexpr int kSecondsOfAWeek = kHoursOfAWeek * 3600;

} // namespace

// Stricter than CheckRanges at the lower end: a time of 0, which a left-out member has, passes
// there but fails here. One bad time makes the whole set invalid.
bool RC_AI::IsValid() const {
    constexpr float kShortest = 0.05f;
    // The lower bound is exclusive and the upper one inclusive, so 0.05 fails and 15 passes. A NaN
    // fails too, since its comparisons are false.
    const auto online = [](float time) { return time > kShortest && time <= kLongestOnline; };
    const auto offline = [](float time) { return time > kShortest && time <= kLongestOffline; };
    return online(ai_online_min_bid_time) && online(ai_online_max_bid_time) && online(ai_online_min_play_time) &&
           online(ai_online_max_play_time) && offline(ai_bid_time) && offline(ai_play_time);
}

RC_AI RC_AI::GetDefault() {
    // These times pass IsValid; the shortest, 0.2, lies well above its lower bound.
    return {.ai_online_min_bid_time = 0.5f,
            .ai_online_max_bid_time = 4,
            .ai_online_min_play_time = 0.5f,
            .ai_online_max_play_time = 5,
            .ai_bid_time = 0.4f,
            .ai_play_time = 0.2f,
            .ai_version = DefaultAIVersion};
}

// A bot that waited longer would seem to have stopped; one left out waits no time at all.
void RC_AI::CheckRanges() const {
    // Zero has to be allowed here, because a member that the service leaves out reads as zero.
    RequireRanges<float>({{"ai_online_min_bid_time", ai_online_min_bid_time},
                          {"ai_online_max_bid_time", ai_online_max_bid_time},
                          {"ai_online_min_play_time", ai_online_min_play_time},
                          {"ai_online_max_play_time", ai_online_max_play_time}},
                         0, kLongestOnline);
    RequireRange("ai_bid_time", ai_bid_time, 0.0f, kLongestOffline);
    RequireRange("ai_play_time", ai_play_time, 0.0f, kLongestOffline);
}

RC_GameEconomy RC_GameEconomy::GetDefault() {
    return {.start_coins = 125,
            .coins_per_round = 10,
            .coins_per_win = 25,
            .coins_per_win_online = 75,
            .coins_per_ad = 50,
            .coins_online_cost = 50,
            .coins_gift = 50,
            .wands_per_ad = 1};
}

void RC_GameEconomy::CheckRanges() const {
    // The lower bound of 0 matters for the cost as much as for the earnings: a negative cost would
    // pay the player. Each value is paired with its name by hand, so a new member needs its own
    // entry.
    RequireRanges<int>({{"start_coins", start_coins},
                        {"coins_per_round", coins_per_round},
                        {"coins_per_win", coins_per_win},
                        {"coins_per_win_online", coins_per_win_online},
                        {"coins_per_ad", coins_per_ad},
                        {"coins_online_cost", coins_online_cost},
                        {"coins_gift", coins_gift}},
                       0, kMostDiamonds);
    // Wands have a bound of their own, 1,000 against 100,000 for diamonds.
    RequireRange("wands_per_ad", wands_per_ad, 0, kMostCount);
}

RC_GameSetup RC_GameSetup::GetDefault() {
    return {.xp_bonus = 50, .xp_goal = 20, .start_pu_reveal_partner = 2};
}

void RC_GameSetup::CheckRanges() const {
    RequireRange("xp_bonus", xp_bonus, 0, kMostExperience);
    RequireRange("xp_goal", xp_goal, 0, kMostExperience);
    RequireRange("start_pu_reveal_partner", start_pu_reveal_partner, 0, kMostCount);
}

RC_Leagues RC_Leagues::GetDefault() {
    return {.enabled = true,
            .max_days_to_check_past_leagues = 15,
            .hours_to_join_league_end = 12,
            .top_prize = 300,
            .prize_between_ranks = 50,
            .min_prize = 50};
}

void RC_Leagues::CheckRanges() const {
    RequireRange("max_days_to_check_past_leagues", max_days_to_check_past_leagues, 0, kLongestAbsenceDays);
    RequireRange("hours_to_join_league_end", hours_to_join_league_end, 0, kHoursOfAWeek);
    // The league prizes are held to the experience limit, not the one for diamonds, so none may
    // exceed 1,000.
    RequireRanges<int>(
        {{"top_prize", top_prize}, {"prize_between_ranks", prize_between_ranks}, {"min_prize", min_prize}}, 0,
        kMostExperience);
}

RC_WeeklyBoss RC_WeeklyBoss::GetDefault() {
    return {.enabled = true,
            .min_player_level = 4,
            .wins_required = 3,
            .spawn_chance_percent = 18,
            .daily_spawn_limit = 3,
            .min_games_between_boss = 2,
            .max_games_without_boss = 10,
            .popup_lvl_show = 4,
            .secs_cooldown_ad = 30 * 60,
            .force_second_if_not_win_yet = true};
}

// A week that asked for no win would be won before it began.
void RC_WeeklyBoss::CheckRanges() const {
    RequireRanges<int>({{"min_player_level", min_player_level},
                        {"daily_spawn_limit", daily_spawn_limit},
                        {"min_games_between_boss", min_games_between_boss},
                        {"max_games_without_boss", max_games_without_boss},
                        {"popup_lvl_show", popup_lvl_show}},
                       0, kMostCount);
    // The one lower bound of 1 in this record, so a record that leaves wins_required out, and thus
    // has 0, is outside the range.
    RequireRange("wins_required", wins_required, 1, kMostCount);
    RequireRange("spawn_chance_percent", spawn_chance_percent, 0, kMostPercent);
    // A cooldown may last a week at most; the default of 30 * 60 is 1,800 seconds.
    RequireRange("secs_cooldown_ad", secs_cooldown_ad, 0, kSecondsOfAWeek);
}

RC_AppRater RC_AppRater::GetDefault() {
    // The outer braces are the record and the inner ones its only member. With these values AreMet
    // holds from the first session once 5 rounds count.
    return {{.session = 1, .rounds_played = 5}};
}

RC_MobileNotifications RC_MobileNotifications::GetDefault() {
    // rounds_played stays 0 in show_push, so AreMet depends on the session alone: false in session
    // 5, true from session 6.
    RC_MobileNotifications config{.enabled = true, .show_push = {.session = 6}};
    // Each id is added as enabled, in this order; the record's own enabled flag is separate from
    // theirs.
    for (const char* id : {"GameInProgressReminder", "DailyWheelIsAvailable", "UserCheckLeaderboard",
                           "UserCheckMissions", "UserPlayMoreGames"})
        config.notifications.push_back({id, true});
    return config;
}

} // namespace spades

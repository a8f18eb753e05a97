#include "app/model/rc_game.h"

namespace spades {

bool RC_AI::IsValid() const {
    constexpr float kShortest = 0.05f;
    constexpr float kLongestOnline = 15;
    constexpr float kLongestOffline = 5;
    const auto online = [](float time) { return time > kShortest && time <= kLongestOnline; };
    const auto offline = [](float time) { return time > kShortest && time <= kLongestOffline; };
    return online(ai_online_min_bid_time) && online(ai_online_max_bid_time) && online(ai_online_min_play_time) &&
           online(ai_online_max_play_time) && offline(ai_bid_time) && offline(ai_play_time);
}

RC_AI RC_AI::GetDefault() {
    return {.ai_online_min_bid_time = 0.5f,
            .ai_online_max_bid_time = 4,
            .ai_online_min_play_time = 0.5f,
            .ai_online_max_play_time = 5,
            .ai_bid_time = 0.4f,
            .ai_play_time = 0.2f,
            .ai_version = DefaultAIVersion};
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

RC_GameSetup RC_GameSetup::GetDefault() {
    return {.xp_bonus = 50, .xp_goal = 20, .start_pu_reveal_partner = 2};
}

RC_Leagues RC_Leagues::GetDefault() {
    return {.enabled = true,
            .max_days_to_check_past_leagues = 15,
            .hours_to_join_league_end = 12,
            .top_prize = 300,
            .prize_between_ranks = 50,
            .min_prize = 50};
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

RC_AppRater RC_AppRater::GetDefault() {
    return {{.session = 1, .rounds_played = 5}};
}

RC_MobileNotifications RC_MobileNotifications::GetDefault() {
    RC_MobileNotifications config{.enabled = true, .show_push = {.session = 6}};
    for (const char* id : {"GameInProgressReminder", "DailyWheelIsAvailable", "UserCheckLeaderboard",
                           "UserCheckMissions", "UserPlayMoreGames"})
        config.notifications.push_back({id, true});
    return config;
}

} // namespace spades

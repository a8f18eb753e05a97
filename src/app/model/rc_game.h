#pragma once

#include "app/model/rc_conditions.h"

namespace spades {

// How long the bots think, in seconds, and which of them play. Online a time is drawn between the two bounds.
struct RC_AI {
    // The behaviour-tree bots. Any other version selects the rule-based ones.
    static constexpr int DefaultAIVersion = 2;

    float ai_online_min_bid_time = 0;
    float ai_online_max_bid_time = 0;
    float ai_online_min_play_time = 0;
    float ai_online_max_play_time = 0;
    float ai_bid_time = 0;
    float ai_play_time = 0;
    int ai_version = 0;

    bool IsValid() const;
    static RC_AI GetDefault();
    void CheckRanges() const;

    SPADES_RECORD(ai_online_min_bid_time, ai_online_max_bid_time, ai_online_min_play_time, ai_online_max_play_time,
                  ai_bid_time, ai_play_time, ai_version)
};

// What things earn and cost. The service calls diamonds coins.
struct RC_GameEconomy {
    int start_coins = 0;
    int coins_per_round = 0;
    int coins_per_win = 0;
    int coins_per_win_online = 0;
    int coins_per_ad = 0;
    int coins_online_cost = 0;
    int coins_gift = 0;
    int wands_per_ad = 0;

    static RC_GameEconomy GetDefault();
    void CheckRanges() const;

    SPADES_RECORD(start_coins, coins_per_round, coins_per_win, coins_per_win_online, coins_per_ad, coins_online_cost,
                  coins_gift, wands_per_ad)
};

struct RC_GameSetup {
    int xp_bonus = 0;                // for all of a day's goals
    int xp_goal = 0;                 // for each of them
    int start_pu_reveal_partner = 0; // a new player's magic wands

    static RC_GameSetup GetDefault();
    void CheckRanges() const;

    SPADES_RECORD(xp_bonus, xp_goal, start_pu_reveal_partner)
};

struct RC_Leagues {
    bool enabled = false;
    int max_days_to_check_past_leagues = 0;
    int hours_to_join_league_end = 0;
    int top_prize = 0;
    int prize_between_ranks = 0;
    int min_prize = 0;

    static RC_Leagues GetDefault();
    void CheckRanges() const;

    SPADES_RECORD(enabled, max_days_to_check_past_leagues, hours_to_join_league_end, top_prize, prize_between_ranks,
                  min_prize)
};

struct RC_WeeklyBoss {
    bool enabled = false;
    int min_player_level = 0;
    int wins_required = 0;
    int spawn_chance_percent = 0;
    int daily_spawn_limit = 0;
    int min_games_between_boss = 0;
    int max_games_without_boss = 0;
    int popup_lvl_show = 0; // the level at which the challenge is announced
    int secs_cooldown_ad = 0;
    bool force_second_if_not_win_yet = false;

    static RC_WeeklyBoss GetDefault();
    void CheckRanges() const;

    SPADES_RECORD(enabled, min_player_level, wins_required, spawn_chance_percent, daily_spawn_limit,
                  min_games_between_boss, max_games_without_boss, popup_lvl_show, secs_cooldown_ad,
                  force_second_if_not_win_yet)
};

// When the player is first asked for a rating. Here the rounds that count are the won ones.
struct RC_AppRater {
    RC_AvailabilityConditions availability_conditions;

    static RC_AppRater GetDefault();

    SPADES_RECORD(availability_conditions)
};

struct RC_MobileNotification {
    std::string id;
    bool enabled = false;

    SPADES_RECORD(id, enabled)
};

struct RC_MobileNotifications {
    bool enabled = false;
    RC_AvailabilityConditions show_push;
    std::vector<RC_MobileNotification> notifications;

    static RC_MobileNotifications GetDefault();

    SPADES_RECORD(enabled, show_push, notifications)
};

// No experiment is running.
struct RC_ABTests {
    static RC_ABTests GetDefault() { return {}; }

    SPADES_RECORD()
};

} // namespace spades

#pragma once

#include "app/model/rc_conditions.h"

namespace spades {

SPADES_ENUM(EFortuneWheelPrize, None, Avatar, Diamonds, MagicWand, RoundsWon);

struct RC_FortuneWheelPrize {
    int slice_num = 0;
    EFortuneWheelPrize prize = EFortuneWheelPrize::None;
    int quantity = 0;
    int probability = 0; // a weight

    void CheckRanges() const;
    SPADES_RECORD(slice_num, prize, quantity, probability)
};

// One wheel. After each spin its diamond prizes grow by the multiplier.
struct RC_FornuteWheelConfig {
    int spin_multiplier = 0;
    std::vector<RC_FortuneWheelPrize> prizes;

    void CheckRanges() const;
    SPADES_RECORD(spin_multiplier, prizes)
};

struct RC_FortuneWheel {
    bool is_active = false;
    int max_spin_count = 0; // a day
    int diamonds_if_no_avatar = 0;
    RC_FornuteWheelConfig default_config;
    RC_FornuteWheelConfig adjust_config; // for players of an active campaign
    int session_to_show_pop_up = 0;

    static RC_FortuneWheel GetDefault();
    void CheckRanges() const;

    SPADES_RECORD(is_active, max_spin_count, diamonds_if_no_avatar, default_config, adjust_config,
                  session_to_show_pop_up)
};

struct RC_Item {
    std::string theme;
    int diamonds = 0;
    int wands = 0;

    void CheckRanges() const;
    SPADES_RECORD(theme, diamonds, wands)
};

struct RC_Gift {
    std::string name;
    bool is_available = false;
    std::string start_date; // "yyyyMMdd"
    std::string end_date;
    RC_AvailabilityConditions conditions;
    RC_Item item;

    SPADES_RECORD(name, is_available, start_date, end_date, conditions, item)
};

struct RC_ItemsGifts {
    std::vector<RC_Gift> gifts;
    // The session in which we report whether a player kept a gifted background.
    int session_to_report_theme = 0;

    static RC_ItemsGifts GetDefault();

    SPADES_RECORD(gifts, session_to_report_theme)
};

struct RC_Product {
    int quantity = 0;

    void CheckRanges() const;
    SPADES_RECORD(quantity)
};

// A pack of magic wands that diamonds buy.
struct RC_IAP_InApp {
    std::string id;
    bool is_available = false;
    RC_Product diamonds_cost;
    RC_Product prize;

    SPADES_RECORD(id, is_available, diamonds_cost, prize)
};

struct RC_Store {
    std::vector<RC_IAP_InApp> in_game;

    static RC_Store GetDefault();

    SPADES_RECORD(in_game)
};

} // namespace spades

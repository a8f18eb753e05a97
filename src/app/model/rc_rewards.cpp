/*
 * Bounds the fetched prizes, gifts and prices, and supplies the default wheels, gift and wand
 * pack. Nested records each have their own CheckRanges, so a wheel checks only its own numbers and
 * leaves its slices to RC_FortuneWheelPrize.
 */
#include "app/model/rc_rewards.h"

namespace spades {

using namespace RemoteBounds;

// The quantity bound does not depend on the kind of prize. A weight of 0 is allowed.
void RC_FortuneWheelPrize::CheckRanges() const {
    RequireRange("quantity", quantity, 0, kMostDiamonds);
    RequireRange("probability", probability, 0, kMostWeight);
}

void RC_FornuteWheelConfig::CheckRanges() const {
    RequireRange("spin_multiplier", spin_multiplier, 0, kMostCount);
}

void RC_FortuneWheel::CheckRanges() const {
    RequireRange("max_spin_count", max_spin_count, 0, kMostCount);
    RequireRange("diamonds_if_no_avatar", diamonds_if_no_avatar, 0, kMostDiamonds);
}

void RC_Item::CheckRanges() const {
    RequireRange("diamonds", diamonds, 0, kMostDiamonds);
    RequireRange("wands", wands, 0, kMostCount);
}

// A price or a pack of wands.
void RC_Product::CheckRanges() const {
    RequireRange("quantity", quantity, 0, kMostDiamonds);
}

// Eight slices whose weights add up to 100. Every slice wins something; a campaign's wheel is the richer one.
RC_FortuneWheel RC_FortuneWheel::GetDefault() {
    using enum EFortuneWheelPrize;
    // Slices are filled by position: number, prize, quantity, weight. {0, Diamonds, 10, 26} is
    // slice 0, 10 diamonds, weight 26 of 100. Quantity and weight are both ints, so swapping those
    // members in the struct would still compile and change the odds. The avatar slices carry
    // quantity 0.
    return {.is_active = true,
            .max_spin_count = 3,
            .diamonds_if_no_avatar = 100,
            .default_config = {.spin_multiplier = 2,
                               .prizes = {{0, Diamonds, 10, 26},
                                          {1, MagicWand, 1, 14},
                                          {2, Diamonds, 50, 9},
                                          {3, Avatar, 0, 6},
                                          {4, Diamonds, 25, 22},
                                          {5, MagicWand, 2, 6},
                                          {6, Diamonds, 150, 3},
                                          {7, Diamonds, 15, 14}}},
            .adjust_config = {.spin_multiplier = 2,
                              .prizes = {{0, Diamonds, 20, 20},
                                         {1, MagicWand, 1, 14},
                                         {2, Diamonds, 75, 9},
                                         {3, Avatar, 0, 8},
                                         {4, Diamonds, 40, 18},
                                         {5, RoundsWon, 1, 18},
                                         {6, Diamonds, 200, 3},
                                         {7, RoundsWon, 3, 10}}},
            .session_to_show_pop_up = 2};
}

RC_ItemsGifts RC_ItemsGifts::GetDefault() {
    // The item names only a theme, so its diamonds and wands stay 0. The 11,000 minutes are about
    // 7.6 days; AreMet does not look at them, only at the session and rounds.
    return {.gifts = {{.name = "gift_bg_7",
                       .is_available = true,
                       .start_date = "20240923",
                       .end_date = "21001231",
                       .conditions = {.session = 2, .minutes = 11000},
                       .item = {.theme = "BG07"}}},
            .session_to_report_theme = 4};
}

RC_Store RC_Store::GetDefault() {
    // From outside in, the braces are the store, its list and one pack: 5 wands for 500 diamonds.
    return {{{.id = "ingame.wands.1", .is_available = true, .diamonds_cost = {500}, .prize = {5}}}};
}

} // namespace spades

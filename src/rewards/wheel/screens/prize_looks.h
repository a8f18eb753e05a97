#pragma once

#include "app/model/rc_rewards.h"
#include "foundation/localization/localization_keys.h"

namespace spades {

// How one kind of prize appears on its slice and in the message that announces it.
struct PrizeLook {
    // What the names of its clips are made from.
    std::string_view Clip;
    std::string_view Picture;
    LocalizationKeyEnum Message;
};

// A kind that is unknown, as from a damaged file, looks like no prize.
constexpr PrizeLook LookOf(EFortuneWheelPrize prize) {
    switch (prize) {
    case EFortuneWheelPrize::Avatar:
        return {"Avatar", "ui/pictures/mystery-avatar", Text::FORTUNE_WON_AVATAR_MSG};
    case EFortuneWheelPrize::Diamonds:
        return {"Diamonds", "ui/pictures/diamond", Text::FORTUNE_WON_DIAMONDS_MSG};
    case EFortuneWheelPrize::MagicWand:
        return {"MagicWand", "ui/pictures/wand", Text::FORTUNE_WON_MAGIC_WANDS_MSG};
    case EFortuneWheelPrize::RoundsWon:
        return {"GamesWon", "ui/pictures/trophy", Text::FORTUNE_WON_ROUNDS_MSG};
    default:
        return {"None", "ui/pictures/star-empty", Text::NO_PRIZE};
    }
}

} // namespace spades

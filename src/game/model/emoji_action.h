#pragma once

#include "base/enum.h"

namespace spades {

SPADES_ENUM(EEmoji, Love = 2, Sunglasses = 3, Smile = 4, Grin = 5, Joy = 6, Sweat = 9, FeelBad = 10, Joke = 11,
            Rofl = 13, Sad = 15, None = 100000);

// An emoji that a seat shows after a delay in seconds.
struct EmojiAction {
    EEmoji Emoji = EEmoji::None;
    int PlayerID = 0;
    float Delay = 0;
};

} // namespace spades

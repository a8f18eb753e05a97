#pragma once

#include "base/enum.h"

namespace spades {

// The ladder of earlier versions, three steps to a metal. Their save files still name it.
SPADES_ENUM(ETier, Novice, Bronze_1, Bronze_2, Bronze_3, Silver_1, Silver_2, Silver_3, Gold_1, Gold_2, Gold_3,
            Platinum_1, Platinum_2, Platinum_3, Diamond_1, Diamond_2, Diamond_3);

} // namespace spades

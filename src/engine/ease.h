#pragma once

#include "base/enum.h"

namespace spades {

SPADES_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutQuart, InSine, OutSine,
            InOutSine, InBack, OutBack, InOutBack, OutElastic, OutBounce);

// How far along a movement is after the fraction t of its time. Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace spades

#pragma once

#include "base/enum.h"

namespace spades {

SPADES_ENUM(EThrowable, Tomato, Egg, Rose, None = 100000);

// One item thrown from seat to seat. The bots remember these, and answer in kind.
struct ThrowItemRegistry {
    int SourceId = 0;
    int TargetId = 0;
    float SendTime = 0; // seconds since start-up
    EThrowable Throwable = EThrowable::None;
    int TurnNumber = 0;
    int RoundNumber = 0; // from 1
};

} // namespace spades

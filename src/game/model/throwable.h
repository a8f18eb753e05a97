#pragma once

#include "base/udictionary.h"
#include "game/rules/thrown_item.h"

namespace spades {

// Something to throw at another seat: its price, and how it flies.
struct Throwable {
    EThrowable Id = EThrowable::None;
    int Cost = 0; // diamonds; the bots throw for free
    std::string PoolName;
    float MovementDuration = 1;
    bool Rotate = false;
    float RotationSpeed = 600;

    SPADES_RECORD(Id, Cost, PoolName, MovementDuration, Rotate, RotationSpeed)
};

// The data asset "ThrowablesDB" of the bundle "game".
struct ThrowablesDatabase {
    UDictionary<EThrowable, Throwable> Throwables;

    // Null for an item without a record.
    const Throwable* GetThrowable(EThrowable id) const { return Throwables.Find(id); }

    SPADES_RECORD(Throwables)
};

} // namespace spades

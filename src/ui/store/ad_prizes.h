#pragma once

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "foundation/flux/dispatcher.h"

// What one rewarded advert pays in the store and on the out-of-currency screens.
namespace spades::AdPrizes {

inline int Diamonds() {
    return Tamsel::GameEconomy()->coins_per_ad;
}

inline int Wands() {
    return Tamsel::GameEconomy()->wands_per_ad;
}

inline void GrantDiamonds() {
    Dispatcher::Dispatch(AddDiamondsEvent{Diamonds()});
}

inline void GrantWands() {
    Dispatcher::Dispatch(AddMagicWandsEvent{Wands()});
}

} // namespace spades::AdPrizes

#pragma once

#include "engine/owner.h"
#include "foundation/flux/store.h"

namespace spades {

// Hears every event that is dispatched while it lives, before the stores do. It must not outlive its world.
class EventTap : private ObservedStore {
public:
    explicit EventTap(std::function<void(IFluxEvent)> hear) : _Hear(std::move(hear)) {
        while (Dispatcher::IsStoreRegistered(_Id))
            --_Id;
        Dispatcher::RegisterStore(this);
    }

private:
    int StoreID() const override { return _Id; }
    void OnDispatch(IFluxEvent event) override { _Hear(event); }

    std::function<void(IFluxEvent)> _Hear;
    int _Id = 0;
};

} // namespace spades

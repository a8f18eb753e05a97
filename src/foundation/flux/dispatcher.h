#pragma once

#include "foundation/flux/flux_event.h"

#include <functional>

namespace spades {

class IObserver;

// The order in which the stores receive every event.
namespace StoreIDs {

constexpr int Spades = 1;
constexpr int Game = 2;
constexpr int Weekly = 3;

} // namespace StoreIDs

class IStore {
public:
    virtual ~IStore() = default;

    virtual int StoreID() const = 0;
    virtual void OnDispatch(IFluxEvent event) = 0;
    virtual void RegisterObserver(IObserver* observer) = 0;
    virtual void UnregisterObserver(IObserver* observer) = 0;
};

// The one channel through which subsystems tell each other what happened: Dispatcher::Dispatch(PopScreenEvent{}).
namespace Dispatcher {

// Hands the event to every store now, in the order of their ids; it may be called while another is being delivered.
// A store's error ends the delivery and reaches the caller. Off the main thread the event is logged and dropped.
void Dispatch(IFluxEvent event);

// For QueueEvent, which gives it a call that owns its event.
void QueueDelivery(std::function<void()> delivery);

// Safe on any thread. Queued events are delivered in order on the main thread, at most one every 100 ms.
template <class Event>
void QueueEvent(Event event) {
    QueueDelivery([event = std::move(event)] { Dispatch(event); });
}

// Throws when the store's id is taken.
void RegisterStore(IStore* store);
// Removes whichever store holds this one's id.
void UnregisterStore(const IStore* store);
bool IsStoreRegistered(int id);
IStore* GetStore(int id);
void Clear();

// For a store's destructor: takes it out of the register and out of any delivery in progress.
void Forget(const IStore* store);

} // namespace Dispatcher

} // namespace spades

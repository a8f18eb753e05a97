/*
 * Delivers events to the registered stores, either at once or through a queue. Dispatch copies the
 * store list to the end of a shared stack and walks its own part, so stores may register, leave or
 * dispatch again meanwhile. QueueDelivery brings work to the main thread, where QueueLoop hands
 * out one delivery per beat.
 */
#include "foundation/flux/dispatcher.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/world.h"

#include <deque>
#include <map>
#include <thread>

namespace spades::Dispatcher {
namespace {

constexpr double kPumpSeconds = 0.1;

// Holds the thread that initializes this global; Dispatch and QueueDelivery compare themselves
// with it.
const std::thread::id mainThread = std::this_thread::get_id();

struct State : Owner {
    State() { StartRoutine(QueueLoop()); }

    Routine QueueLoop() {
        for (;;) {
            // Events are queued in frames that run anyway, and the one that queues into an empty queue has a frame
            // run at the next beat; so an empty queue wakes nobody.
            _NextPumpAt = Time().RealNow() + kPumpSeconds;
            co_await (_QueuedEvents.empty() ? PollRealTime(kPumpSeconds) : WaitRealTime(kPumpSeconds));
            if (_QueuedEvents.empty())
                continue;
            const std::function<void()> delivery = std::move(_QueuedEvents.front());
            _QueuedEvents.pop_front();
            TryOrLog(delivery);
        }
    }

    // Ordered by id, which gives the delivery order.
    std::map<int, IStore*> _StoreList;
    std::deque<std::function<void()>> _QueuedEvents;
    double _NextPumpAt = 0;
    // The stores of each delivery in progress, the innermost last.
    std::vector<IStore*> _Snapshots;
};

State& TheState() {
    return World::Get<State>();
}

} // namespace

void Dispatch(IFluxEvent event) {
    if (std::this_thread::get_id() != mainThread)
        return Log::Error("Trying to dispatch a flux action on a background thread");

    // With three stores the outer delivery owns entries 0 to 2 and a nested one starts at 3. The
    // destructor cuts the stack back even when a store throws, so the outer loop sees its own end
    // again.
    struct Snapshot {
        std::vector<IStore*>& Stores;
        size_t First = Stores.size();
        ~Snapshot() { Stores.resize(First); }
    };
    State& state = TheState();
    const Snapshot snapshot{state._Snapshots};
    for (const auto& [id, store] : state._StoreList)
        snapshot.Stores.push_back(store);
    for (size_t i = snapshot.First; i < snapshot.Stores.size(); ++i) {
        if (IStore* store = snapshot.Stores[i])
            store->OnDispatch(event);
        else
            Log::Warning("Tried to access store that is no longer available.");
    }
}

void QueueDelivery(std::function<void()> delivery) {
    if (std::this_thread::get_id() == mainThread) {
        State& state = TheState();
        // Tested before the push, since only the first event has to ask for a frame. With the pump
        // due at 5.10 s and the time at 5.04 s, it asks for one in 0.06 s.
        if (state._QueuedEvents.empty())
            World::Current().WakeIn(state._NextPumpAt - Time().RealNow());
        state._QueuedEvents.push_back(std::move(delivery));
    } else
        World::Current().Post([delivery = std::move(delivery)] { QueueDelivery(delivery); });
}

void RegisterStore(IStore* store) {
    if (store && !TheState()._StoreList.emplace(store->StoreID(), store).second)
        throw Error("Tried to register a store with an ID that is already registered");
}

// A delivery in progress keeps its snapshot, so a store unregistered during it may still receive
// that event.
void UnregisterStore(const IStore* store) {
    if (store)
        TheState()._StoreList.erase(store->StoreID());
}

bool IsStoreRegistered(int id) {
    return GetStore(id) != nullptr;
}

IStore* GetStore(int id) {
    const auto& stores = TheState()._StoreList;
    const auto found = stores.find(id);
    return found == stores.end() ? nullptr : found->second;
}

void Clear() {
    TheState()._StoreList.clear();
}

void Forget(const IStore* store) {
    State* state = World::Exists() ? World::Find<State>() : nullptr;
    if (!state)
        return;
    // Compares addresses, not ids: this runs from the base destructor, where StoreID() is pure
    // virtual again.
    std::erase_if(state->_StoreList, [&](const auto& entry) { return entry.second == store; });
    std::ranges::replace(state->_Snapshots, store, nullptr);
}

} // namespace spades::Dispatcher

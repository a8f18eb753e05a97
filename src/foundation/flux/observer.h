#pragma once

#include "engine/component.h"
#include "foundation/collections/list_extensions.h"
#include "foundation/flux/flux_event.h"

#include <vector>

namespace spades {

class ObserverList;

// Renders the state of the stores it is registered with. Its registrations end with it.
class IObserver {
public:
    IObserver() = default;
    IObserver(const IObserver&) = delete;
    IObserver& operator=(const IObserver&) = delete;
    virtual ~IObserver() { StopObserving(); }

    virtual void Refresh(IFluxEvent event) = 0;
    // Leaves every store.
    void StopObserving();

private:
    friend class ObserverList;

    std::vector<ObserverList*> _Lists;
};

class BaseSceneObserver : public Component, public IObserver {};
using BaseObserver = BaseSceneObserver;

// A store's observers, in the order they came. They may come, go and be destroyed in the middle of an emission.
class ObserverList {
public:
    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    ~ObserverList();

    // A new observer is refreshed at once, with the null event.
    void Add(IObserver* observer);
    void Remove(IObserver* observer);
    void Emit(IFluxEvent event);
    size_t Count() const { return _Observers.size(); }

private:
    std::vector<IObserver*> _Observers;
    // Where each emission in progress goes on; emissions nest.
    std::vector<size_t> _Cursors;
};

namespace FluxExtensions {

// The lists' own visit, from which the action may remove the visited element or another one.
using ListExtensions::ForEachRemovalSafe;

} // namespace FluxExtensions

} // namespace spades

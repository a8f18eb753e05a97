/*
 * Links observers and lists in both directions, so that whichever dies first removes itself from
 * the other. Add and Remove must therefore change both sides together.
 */
#include "foundation/flux/observer.h"

#include <algorithm>

namespace spades {

void IObserver::StopObserving() {
    while (!_Lists.empty())
        _Lists.back()->Remove(this);
}

ObserverList::~ObserverList() {
    for (IObserver* observer : _Observers)
        std::erase(observer->_Lists, this);
}

void ObserverList::Add(IObserver* observer) {
    if (!observer || std::ranges::count(_Observers, observer))
        return;
    _Observers.push_back(observer);
    observer->_Lists.push_back(this);
    observer->Refresh({});
}

void ObserverList::Remove(IObserver* observer) {
    const auto found = std::ranges::find(_Observers, observer);
    if (found == _Observers.end())
        return;
    // After visiting index 1 the cursor is 2. Removing index 1 moves it back to 1, where the next
    // observer now stands; removing index 2 leaves it.
    for (size_t& cursor : _Cursors)
        if (cursor > static_cast<size_t>(found - _Observers.begin()))
            --cursor;
    _Observers.erase(found);
    std::erase(observer->_Lists, this);
}

void ObserverList::Emit(IFluxEvent event) {
    struct Walk {
        std::vector<size_t>& Cursors;
        ~Walk() { Cursors.pop_back(); }
    };
    // The size is read again at each step, so an observer added meanwhile is visited too.
    _Cursors.push_back(0);
    for (const Walk walk{_Cursors}; _Cursors.back() < _Observers.size();)
        _Observers[_Cursors.back()++]->Refresh(event);
}

} // namespace spades

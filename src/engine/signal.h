#pragma once

#include "engine/owner.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace spades {

// A notification with listeners, called in the order they were added. A listener ends with its owner; listeners may
// come and go while the signal is raised.
template <class... Args>
class Signal {
public:
    void Connect(const Owner& owner, std::function<void(Args...)> callback) {
        std::erase_if(_Listeners, [](const auto& listener) { return listener->Life.expired(); });
        _Listeners.push_back(std::make_shared<Listener>(Listener{&owner, owner.Life(), std::move(callback)}));
    }

    // Removes all of the owner's listeners.
    void Disconnect(const Owner& owner) {
        for (const auto& listener : _Listeners)
            if (listener->Holder == &owner)
                listener->Life.reset();
    }

    void Clear() {
        for (const auto& listener : _Listeners)
            listener->Life.reset();
    }

    bool HasListeners() const {
        for (const auto& listener : _Listeners)
            if (!listener->Life.expired())
                return true;
        return false;
    }

    void Raise(Args... arguments) const {
        // The listeners of the moment are called from a copy, as they may come and go meanwhile. Most signals have
        // a few, and some are raised in every frame, so those few are copied without an allocation.
        constexpr size_t Few = 4;
        if (_Listeners.size() > Few) {
            for (const auto& listener : std::vector(_Listeners))
                Call(*listener, arguments...);
            return;
        }
        std::array<std::shared_ptr<Listener>, Few> few;
        std::copy(_Listeners.begin(), _Listeners.end(), few.begin());
        for (size_t i = 0, count = _Listeners.size(); i < count; ++i)
            Call(*few[i], arguments...);
    }

private:
    struct Listener {
        const Owner* Holder;
        Lifetime Life;
        std::function<void(Args...)> Callback;
    };

    static void Call(const Listener& listener, Args&... arguments) {
        if (!listener.Life.expired())
            listener.Callback(arguments...);
    }

    std::vector<std::shared_ptr<Listener>> _Listeners;
};

} // namespace spades

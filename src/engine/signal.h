#pragma once

#include "engine/owner.h"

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
        for (const auto& listener : std::vector(_Listeners))
            if (!listener->Life.expired())
                listener->Callback(arguments...);
    }

private:
    struct Listener {
        const Owner* Holder;
        Lifetime Life;
        std::function<void(Args...)> Callback;
    };

    std::vector<std::shared_ptr<Listener>> _Listeners;
};

} // namespace spades

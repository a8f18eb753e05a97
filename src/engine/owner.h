#pragma once

#include "engine/routine.h"
#include "engine/tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace spades {

// Expires when its owner ends.
using Lifetime = std::weak_ptr<const void>;

// Whatever an owner starts ends with it: routines, tweens, delayed calls, listeners and guarded callbacks. Every
// component is an owner; any other object becomes one by deriving from this or by holding one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { StopAll(); }

    RoutineHandle StartRoutine(Routine routine);
    // Calls back after that much game time.
    RoutineHandle After(double seconds, std::function<void()> callback);
    Tween Play(const Tween& tween);
    // Stops the routines, delayed calls and tweens; listeners stay.
    void StopAll();

    // A callback to hand to someone who may outlive this owner: once the owner has ended, it does nothing.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [life = Life(), callback = std::move(callback)](auto&&... arguments) {
            if (!life.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    Lifetime Life() const { return _Life; }

protected:
    // Ends the owner's life ahead of its destructor.
    void EndLife();

private:
    std::shared_ptr<const void> _Life = std::make_shared<char>();
    std::vector<RoutineHandle> _Routines;
    std::vector<Tween> _Tweens;
};

// A weak pointer to an owner: null once that has ended.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _Target(target), _Life(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return _Life.expired() ? nullptr : _Target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _Target = nullptr;
    Lifetime _Life;
};

} // namespace spades

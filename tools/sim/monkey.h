#pragma once

#include "driver/driver.h"

namespace spades {

// A player with no plan: it taps any control, drags, types, resizes the window, leaves and comes back.
class Monkey {
public:
    // `restart` quits the application and starts it again after that long.
    Monkey(Driver& app, int seed, std::function<void(TimeSpan)> restart)
        : _App(app), _Random(seed), _Restart(std::move(restart)) {}

    // Now and then, a burst of mischief.
    void MaybeMisbehave();

private:
    void Misbehave();
    void TapAnyControl(int times);
    Vec2 AnyPoint(float reach);
    TimeSpan AnyAbsence();

    template <class List>
    auto AnyOf(const List& list) {
        return list[_Random.Next(static_cast<int>(std::size(list)))];
    }

    Driver& _App;
    SeededRandom _Random;
    std::function<void(TimeSpan)> _Restart;
};

} // namespace spades

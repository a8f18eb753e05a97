/*
 * Starts routines, delayed calls and tweens in the current world and keeps a handle to each, so
 * that they can be stopped together. Handles of finished ones are swept out when another of the
 * same kind is added. Ending the life stops them first and only then expires what Guard and Ref
 * look at.
 */
#include "engine/owner.h"

#include "engine/scheduler.h"
#include "engine/world.h"

namespace spades {
namespace {

Routine CallAfter(double seconds, std::function<void()> callback) {
    co_await Wait(seconds);
    callback();
}

} // namespace

RoutineHandle Owner::StartRoutine(Routine routine) {
    std::erase_if(_Routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // The first step may start other routines here or end this owner, so the handle is filed before it runs.
    RoutineHandle handle;
    World::Current().Routines().Start(std::move(routine),
                                      [&](const RoutineHandle& started) { _Routines.push_back(handle = started); });
    return handle;
}

RoutineHandle Owner::After(double seconds, std::function<void()> callback) {
    return StartRoutine(CallAfter(seconds, std::move(callback)));
}

Tween Owner::Play(const Tween& tween) {
    std::erase_if(_Tweens, [](const Tween& old) { return !old.IsPlaying(); });
    World::Current().Tweens().Play(tween);
    return _Tweens.emplace_back(tween);
}

void Owner::StopAll() {
    // Each list is emptied before it is walked, so something started here while the others stop
    // cannot disturb the loop.
    for (const RoutineHandle& routine : std::exchange(_Routines, {}))
        routine.Stop();
    for (const Tween& tween : std::exchange(_Tweens, {}))
        tween.Kill();
}

void Owner::EndLife() {
    StopAll();
    _Life.reset();
}

} // namespace spades

/*
 * Ties waits to the fiber that is running, and builds a race out of two slots. A timed wait holds
 * an absolute deadline on the game's or the real clock; suspending on any wait leaves a pointer to
 * it in the current fiber. Handles refer to fibers weakly, so stopping one that is gone does
 * nothing.
 */
#include "engine/routine.h"

#include "engine/scheduler.h"
#include "engine/world.h"

namespace spades {
namespace {

struct RaceResult {
    int Winner = -1;
    std::exception_ptr Failure;
};

Routine Compete(Routine runner, int lane, RaceResult& result) {
    std::exception_ptr failure;
    try {
        co_await runner;
    } catch (...) {
        failure = std::current_exception();
    }
    // Only the first lane to end is recorded; a later result or error is dropped.
    if (result.Winner < 0)
        result = {lane, failure};
}

} // namespace

bool Suspension::await_ready() const {
    // A condition that already holds does not suspend, except in an ended fiber, which must not
    // run on past its next wait.
    return (Kind == Until::Condition || Kind == Until::PolledCondition) &&
           !World::Current().Routines().Current().Ended && Test(*this);
}

void Suspension::await_suspend(std::coroutine_handle<> routine) const {
    detail::Fiber& fiber = World::Current().Routines().Current();
    fiber.Innermost = routine;
    // The wait lives in the suspended coroutine's frame, so this pointer is good only while the
    // wait lasts.
    fiber.Waiting = this;
    fiber.WaitingSince = Time().FrameCount();
}

Suspension Wait(double seconds) {
    return {Suspension::Until::GameTime, Time().Now() + seconds};
}

Suspension Poll(double seconds) {
    return {Suspension::Until::Poll, Time().Now() + seconds};
}

Suspension PollRealTime(double seconds) {
    return {Suspension::Until::PollRealTime, Time().RealNow() + seconds};
}

Suspension NextFrameWithin(double seconds) {
    return {Suspension::Until::NextFrameWithin, Time().RealNow() + seconds};
}

Suspension WaitRealTime(double seconds) {
    return {Suspension::Until::RealTime, Time().RealNow() + seconds};
}

void HurryFrames() {
    World::Current().Routines().Current().Hurried = true;
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = _Fiber.lock();
    return fiber && !fiber->Ended;
}

void RoutineHandle::Stop() const {
    if (const auto fiber = _Fiber.lock(); fiber && !fiber->Ended)
        fiber->End();
}

void RoutineSlot::Replace(Routine routine) {
    Stop();
    World::Current().Routines().Start(std::move(routine), [this](const RoutineHandle& handle) { _Current = handle; });
}

bool RoutineSlot::StartIfIdle(Routine routine) {
    if (IsRunning())
        return false;
    Replace(std::move(routine));
    return true;
}

Task<int> Race(Routine first, Routine second) {
    RaceResult result;
    // Declared after the result, so that the lanes are stopped before the result they write to is
    // destroyed.
    RoutineSlot lanes[2];
    lanes[0].Replace(Compete(std::move(first), 0, result));
    // A first routine that ends without waiting has won already, and the second is never started.
    if (result.Winner < 0)
        lanes[1].Replace(Compete(std::move(second), 1, result));
    // The winner is known only at the end of a routine, which is in a frame that ran anyway.
    co_await PollUntil([&] { return result.Winner >= 0; });
    if (result.Failure)
        std::rethrow_exception(result.Failure);
    co_return result.Winner;
}

} // namespace spades

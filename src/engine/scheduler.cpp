/*
 * Runs coroutines frame by frame. Start runs a routine up to its first wait, Step resumes those
 * whose wait is over, and StepEndOfFrame resumes those that wait for the frame's end. Ended fibers
 * keep their place in _Fibers until StepEndOfFrame erases them, so the indices of a pass stay
 * valid while routines start and stop one another. A wait's test that throws in Step is logged and
 * ends its fiber.
 */
#include "engine/scheduler.h"

#include "base/log.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace spades {
namespace {

// Sums of frame times miss a round deadline by a hair, which must not cost a whole frame.
constexpr double Tolerance = 1e-6;

// EndOfFrame comes out as false, since StepEndOfFrame looks for that kind itself. With the
// tolerance, a deadline of 2 is met at 1.9999995.
bool IsDue(const Suspension& wait, const Clock& clock) {
    switch (wait.Kind) {
    case Suspension::Until::GameTime:
    case Suspension::Until::Poll:
        return clock.Now() >= wait.Deadline - Tolerance;
    case Suspension::Until::RealTime:
    case Suspension::Until::PollRealTime:
        return clock.RealNow() >= wait.Deadline - Tolerance;
    case Suspension::Until::Condition:
    case Suspension::Until::PolledCondition:
        return wait.Test(wait);
    default:
        return wait.Kind == Suspension::Until::NextFrame || wait.Kind == Suspension::Until::NextFrameWithin;
    }
}

} // namespace

// A coroutine must not be destroyed while it runs. One that is stopped from within is just marked,
// and Resume calls this again once control has come back.
void detail::Fiber::End() {
    Ended = true;
    if (!OnStack)
        Root.reset();
}

void Scheduler::Start(Routine routine, const std::function<void(const RoutineHandle&)>& keep) {
    const auto fiber = std::make_shared<detail::Fiber>();
    // Nothing awaits the root, so it gets a continuation that does nothing.
    fiber->Innermost = fiber->Root.emplace(std::move(routine)).await_suspend(std::noop_coroutine());
    keep(RoutineHandle(fiber));
    _Fibers.push_back(fiber);
    Resume(*fiber);
}

void Scheduler::Resume(detail::Fiber& fiber) {
    // A routine may start another, which then runs inside this call, so the outer one is put back
    // afterwards.
    detail::Fiber* const outer = std::exchange(_Current, &fiber);
    fiber.OnStack = true;
    fiber.Innermost.resume();
    const bool finished = fiber.Root->await_ready();
    if (finished)
        TryOrLog([&] { fiber.Root->await_resume(); });
    // Cleared before End, which would otherwise leave the coroutine in place.
    fiber.OnStack = false;
    _Current = outer;
    if (finished || fiber.Ended)
        fiber.End();
}

void Scheduler::Step() {
    const Clock& clock = Time();
    for (size_t i = 0; i < _Fibers.size(); ++i) {
        detail::Fiber& fiber = *_Fibers[i];
        if (fiber.Ended || fiber.WaitingSince == clock.FrameCount())
            continue;
        bool due = false;
        if (!TryOrLog([&] { due = IsDue(*fiber.Waiting, clock); }))
            fiber.End();
        // The test itself may have stopped the fiber, whose Root is then gone.
        if (due && !fiber.Ended)
            Resume(fiber);
    }
}

void Scheduler::StepEndOfFrame() {
    // The count is taken first, so routines started during this pass are left out of it.
    for (size_t i = 0, count = _Fibers.size(); i < count; ++i)
        if (!_Fibers[i]->Ended && _Fibers[i]->Waiting->Kind == Suspension::Until::EndOfFrame)
            Resume(*_Fibers[i]);
    std::erase_if(_Fibers, [](const auto& fiber) { return fiber->Ended; });
}

std::optional<double> Scheduler::SecondsUntilDue(const Clock& clock, float timeScale) const {
    std::optional<double> soonest;
    const auto consider = [&](double seconds) {
        // A deadline that is not a number never comes.
        if (std::isnan(seconds))
            return;
        soonest = std::min(soonest.value_or(seconds), std::max(seconds, 0.0));
    };
    for (const auto& fiber : _Fibers) {
        if (fiber->Ended)
            continue;
        switch (fiber->Waiting->Kind) {
        // Converted to real seconds: 3 game seconds at a time scale of 2 are 1.5 real ones.
        case Suspension::Until::GameTime:
            // Game time that stands still never comes.
            if (timeScale > 0)
                consider((fiber->Waiting->Deadline - clock.Now()) / timeScale);
            break;
        case Suspension::Until::RealTime:
        case Suspension::Until::NextFrameWithin:
            consider(fiber->Waiting->Deadline - clock.RealNow());
            break;
        // These ask for no frame of their own and are looked at when one comes for another reason.
        case Suspension::Until::Poll:
        case Suspension::Until::PollRealTime:
            break;
        case Suspension::Until::PolledCondition: {
            // What this frame changed is seen in the next, which then has to come.
            bool holds = true;
            // A test that throws leaves `holds` true, which brings on the frame in which Step can
            // deal with it.
            TryOrLog([&] { holds = fiber->Waiting->Test(*fiber->Waiting); });
            if (holds)
                return 0.0;
            break;
        }
        default:
            return 0.0;
        }
    }
    return soonest;
}

bool Scheduler::IsHurriedDue(const Clock& clock) const {
    return std::ranges::any_of(_Fibers, [&](const auto& fiber) {
        bool due = false;
        if (fiber->Hurried && !fiber->Ended && fiber->Waiting->Kind != Suspension::Until::EndOfFrame)
            TryOrLog([&] { due = IsDue(*fiber->Waiting, clock); });
        return due;
    });
}

// The size is read anew each time, so a routine started while another is destroyed is ended too.
void Scheduler::StopAll() {
    for (size_t i = 0; i < _Fibers.size(); ++i)
        _Fibers[i]->End();
}

} // namespace spades

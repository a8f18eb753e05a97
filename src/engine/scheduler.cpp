#include "engine/scheduler.h"

#include "base/log.h"
#include "engine/world.h"

namespace spades {
namespace {

// Sums of frame times miss a round deadline by a hair, which must not cost a whole frame.
constexpr double Tolerance = 1e-6;

bool IsDue(const Suspension& wait, const Clock& clock) {
    switch (wait.Kind) {
    case Suspension::Until::GameTime:
        return clock.Now() >= wait.Deadline - Tolerance;
    case Suspension::Until::RealTime:
        return clock.RealNow() >= wait.Deadline - Tolerance;
    case Suspension::Until::Condition:
        return wait.Test(wait);
    default:
        return wait.Kind == Suspension::Until::NextFrame;
    }
}

} // namespace

void detail::Fiber::End() {
    Ended = true;
    if (!OnStack)
        Root.reset();
}

void Scheduler::Start(Routine routine, const std::function<void(const RoutineHandle&)>& keep) {
    const auto fiber = std::make_shared<detail::Fiber>();
    fiber->Innermost = fiber->Root.emplace(std::move(routine)).await_suspend(std::noop_coroutine());
    keep(RoutineHandle(fiber));
    _Fibers.push_back(fiber);
    Resume(*fiber);
}

void Scheduler::Resume(detail::Fiber& fiber) {
    detail::Fiber* const outer = std::exchange(_Current, &fiber);
    fiber.OnStack = true;
    fiber.Innermost.resume();
    const bool finished = fiber.Root->await_ready();
    if (finished)
        TryOrLog([&] { fiber.Root->await_resume(); });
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
        if (due && !fiber.Ended)
            Resume(fiber);
    }
}

void Scheduler::StepEndOfFrame() {
    for (size_t i = 0, count = _Fibers.size(); i < count; ++i)
        if (!_Fibers[i]->Ended && _Fibers[i]->Waiting->Kind == Suspension::Until::EndOfFrame)
            Resume(*_Fibers[i]);
    std::erase_if(_Fibers, [](const auto& fiber) { return fiber->Ended; });
}

void Scheduler::StopAll() {
    for (size_t i = 0; i < _Fibers.size(); ++i)
        _Fibers[i]->End();
}

} // namespace spades

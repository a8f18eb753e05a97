#pragma once

#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace spades {

class Clock;

namespace detail {

// One started routine, with the nested routines it is waiting in.
struct Fiber {
    std::optional<Routine> Root;
    std::coroutine_handle<> Innermost;
    const Suspension* Waiting = nullptr;
    std::int64_t WaitingSince = 0;
    bool OnStack = false;
    bool Ended = false;
    // Its frames come as soon as they can while nothing moves, rather than at the window's next beat.
    bool Hurried = false;

    void End();
};

} // namespace detail

// The world's list of running routines. They resume in the order in which they were started.
class Scheduler {
public:
    // The handle is handed over before the routine's first line runs, so that it is seen to be running from then on.
    void Start(Routine routine, const std::function<void(const RoutineHandle&)>& keep);
    void Step();
    void StepEndOfFrame();
    void StopAll();
    // Real seconds until a routine is due, at the time scale given: 0 when one asks every frame, nothing when none
    // waits for a time.
    std::optional<double> SecondsUntilDue(const Clock& clock, float timeScale) const;
    // Whether a hurried routine resumes in the next frame, as its wait is over or is for that frame.
    bool IsHurriedDue(const Clock& clock) const;

    detail::Fiber& Current() const { return *_Current; }

private:
    void Resume(detail::Fiber& fiber);

    std::vector<std::shared_ptr<detail::Fiber>> _Fibers;
    detail::Fiber* _Current = nullptr;
};

} // namespace spades

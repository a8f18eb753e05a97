#pragma once

#include "engine/owner.h"

namespace spades {

// A started routine and its outcome, for a caller that cannot await it.
template <class T>
class ResultRoutine {
public:
    ResultRoutine(Owner& owner, Task<T> task) : _Handle(owner.StartRoutine(Run(std::move(task), _Outcome))) {}

    const RoutineHandle& Handle() const { return _Handle; }

    // The default value until there is a result. Throws the error that ended the routine.
    const T& Value() const {
        if (_Outcome->Failure)
            std::rethrow_exception(_Outcome->Failure);
        return _Outcome->Value;
    }

private:
    struct Outcome {
        T Value{};
        std::exception_ptr Failure;
    };

    static Routine Run(Task<T> task, std::shared_ptr<Outcome> outcome) {
        try {
            outcome->Value = co_await task;
        } catch (...) {
            outcome->Failure = std::current_exception();
            // On to the scheduler, which logs it.
            throw;
        }
    }

    std::shared_ptr<Outcome> _Outcome = std::make_shared<Outcome>();
    RoutineHandle _Handle;
};

namespace ComponentExt {

// After that much game time, or at the end of this frame when the delay is not positive.
void DelayedInvoke(Owner& owner, std::function<void()> callback, float delay);

template <class T>
ResultRoutine<T> StartRoutine(Owner& owner, Task<T> task) {
    return {owner, std::move(task)};
}

} // namespace ComponentExt

} // namespace spades

#pragma once

#include "engine/routine.h"
#include "engine/world.h"

#include <atomic>

namespace spades {

// A computation on a thread of its own. It works on copies and returns a value, so whoever started it may end first.
//
//     Worker estimate([state = copy] { return Estimate(state); });
//     const int tricks = co_await estimate.Result();
template <class T>
class Worker {
public:
    template <class Work>
    explicit Worker(Work work) {
        World::Current().StartThread([job = _Job, work = std::move(work)]() mutable {
            try {
                job->Value = work();
            } catch (...) {
                job->Failure = std::current_exception();
            }
            job->Done = true;
        });
    }

    // Never ready before the next frame, so that a run does not depend on how fast the thread was.
    Task<T> Result() const { return Await(_Job); }

private:
    struct Job {
        std::optional<T> Value;
        std::exception_ptr Failure;
        std::atomic<bool> Done = false;
    };

    static Task<T> Await(std::shared_ptr<Job> job) {
        do
            co_await NextFrame();
        while (!job->Done);
        if (job->Failure)
            std::rethrow_exception(job->Failure);
        co_return *job->Value;
    }

    std::shared_ptr<Job> _Job = std::make_shared<Job>();
};

template <class Work>
Worker(Work) -> Worker<std::invoke_result_t<Work&>>;

} // namespace spades

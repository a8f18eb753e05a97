#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace spades {

namespace detail {

struct Fiber;

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().Caller;
        }
    };

    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Failure;
};

template <class T>
struct Result {
    void return_value(T value) { Value = std::move(value); }
    T Take() { return std::move(*Value); }
    std::optional<T> Value;
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

} // namespace detail

// A coroutine of the main thread. It does nothing until it is started (Owner::StartRoutine, RoutineSlot) or awaited by
// another one; either way it then runs to its first wait at once. An error travels to whoever awaits it, and is
// logged when nobody does. Parameters are taken by value, since the caller may be gone when it resumes.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _Frame(std::exchange(other._Frame, nullptr)) {}
    ~Task() {
        if (_Frame)
            _Frame.destroy();
    }

    bool await_ready() const { return _Frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _Frame.promise().Caller = caller;
        return _Frame;
    }
    T await_resume() {
        if (_Frame.promise().Failure)
            std::rethrow_exception(_Frame.promise().Failure);
        return _Frame.promise().Take();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> frame) : _Frame(frame) {}

    std::coroutine_handle<promise_type> _Frame;
};

using Routine = Task<void>;

// What a routine waits for; made by the functions below.
struct [[nodiscard]] Suspension {
    enum class Until {
        NextFrame,
        EndOfFrame,
        GameTime,
        RealTime,
        Condition,
        Poll,
        PollRealTime,
        PolledCondition,
        NextFrameWithin
    };

    Until Kind = Until::NextFrame;
    double Deadline = 0;
    bool (*Test)(const Suspension&) = nullptr;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const {}
};

inline Suspension NextFrame() {
    return {};
}

inline Suspension EndOfFrame() {
    return {Suspension::Until::EndOfFrame};
}

// Game time: it follows the time scale and stands still in the background. Always waits at least one frame.
Suspension Wait(double seconds);
Suspension WaitRealTime(double seconds);
// Game time, as Wait, but it never wakes a sleeping window: for a poll of what changes only in frames that run anyway.
Suspension Poll(double seconds);
Suspension PollRealTime(double seconds);
// The next frame that runs for its own sake, or else one that many real seconds from now.
Suspension NextFrameWithin(double seconds);

// From here on, the frames that the running routine waits for come as soon as the window can run them while nothing
// moves, rather than at its next beat: for work behind a still screen that takes a frame at a time, such as start-up's.
// It ends with the routine.
void HurryFrames();

template <class Predicate, bool Wanted, Suspension::Until Asked = Suspension::Until::Condition>
struct [[nodiscard]] ConditionWait : Suspension {
    // g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
    static_assert(std::is_reference_v<Predicate> || std::is_trivially_destructible_v<Predicate>,
                  "Give this lambda a name before the co_await, or capture by reference");

    explicit ConditionWait(Predicate predicate)
        : Suspension{Asked, 0, &Holds}, Condition(std::forward<Predicate>(predicate)) {}

    static bool Holds(const Suspension& self) {
        return static_cast<bool>(static_cast<const ConditionWait&>(self).Condition()) == Wanted;
    }

    Predicate Condition;
};

// Asks at once, and then once a frame.
template <class Predicate>
ConditionWait<Predicate, true> WaitUntil(Predicate&& predicate) {
    return ConditionWait<Predicate, true>(std::forward<Predicate>(predicate));
}

template <class Predicate>
ConditionWait<Predicate, false> WaitWhile(Predicate&& predicate) {
    return ConditionWait<Predicate, false>(std::forward<Predicate>(predicate));
}

// As WaitUntil, but for what changes only in frames: it wakes a sleeping window only when the frame that has just
// ended made it hold.
template <class Predicate>
ConditionWait<Predicate, true, Suspension::Until::PolledCondition> PollUntil(Predicate&& predicate) {
    return ConditionWait<Predicate, true, Suspension::Until::PolledCondition>(std::forward<Predicate>(predicate));
}

// Refers to a started routine without owning it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : _Fiber(std::move(fiber)) {}

    bool IsRunning() const;
    // A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<detail::Fiber> _Fiber;
};

// Holds at most one running routine, and stops it when the slot itself ends.
class RoutineSlot {
public:
    RoutineSlot() = default;
    RoutineSlot(const RoutineSlot&) = delete;
    RoutineSlot& operator=(const RoutineSlot&) = delete;
    ~RoutineSlot() { Stop(); }

    // Stops the running routine, if any, and starts this one.
    void Replace(Routine routine);
    // Drops this routine, and answers false, while another runs.
    bool StartIfIdle(Routine routine);

    bool IsRunning() const { return _Current.IsRunning(); }
    void Stop() { _Current.Stop(); }

private:
    RoutineHandle _Current;
};

// Runs both and gives 0 or 1 for the one that ended first, or throws its error. The other is stopped.
Task<int> Race(Routine first, Routine second);

// Nothing when the task has not ended within the real time given; it is then stopped.
template <class T>
Task<std::optional<T>> WithTimeout(Task<T> task, double seconds) {
    struct Runners {
        static Routine Work(Task<T>& task, std::optional<T>& result) { result = co_await task; }
        static Routine Timer(double seconds) { co_await WaitRealTime(seconds); }
    };
    std::optional<T> result;
    co_await Race(Runners::Work(task, result), Runners::Timer(seconds));
    co_return result;
}

} // namespace spades

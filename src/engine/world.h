#pragma once

#include "base/seeded_random.h"
#include "engine/clock.h"
#include "engine/signal.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace spades {

class SceneGraph;
class Scheduler;

struct WorldOptions {
    // A headless world has no window and no sound, and runs on the virtual clock. A process has one kind only.
    bool Headless = true;
    int Width = 540;
    int Height = 960;
    // Of the shared random generator; a windowed world seeds itself from the time.
    int Seed = 1;
    DateTime VirtualStart{2026, 3, 4, 12};
    // The bundle and name of the template to be shown first, compiled on another thread while the window is set up.
    std::pair<std::string, std::string> FirstTemplate;
    // A headless world that nobody looks at, as the simulator's, paints a picture only when it is drawn after all,
    // rather than ahead on other threads for frames to come.
    bool PaintsAhead = true;
};

// One run of the application. Everything that lasts for a run is created and destroyed with it, so a test restarts
// the application by making a new one. There is one at a time, on the main thread.
class World {
public:
    explicit World(const WorldOptions& options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // The world's one T, made on first use. This is where state lives that would otherwise be static.
    template <class T>
    static T& Get() {
        if (T* found = Find<T>())
            return *found;
        if constexpr (std::is_default_constructible_v<T>)
            return Install<T>();
        else
            throw std::logic_error("Asked the world for something that has to be installed first");
    }

    template <class T>
    static T* Find() {
        return static_cast<T*>(Current().Local(SlotOf<T>()));
    }

    // Makes the world's T, replacing any earlier one. Install<Interface, StandIn>(...) chooses an implementation.
    template <class T, class Actual = T, class... Args>
    static Actual& Install(Args&&... arguments) {
        const auto made = std::make_shared<Actual>(std::forward<Args>(arguments)...);
        Current().SetLocal(SlotOf<T>(), std::shared_ptr<T>(made));
        return *made;
    }

    // One frame: posted work, start hooks, tweens and clips, updates, routines, late updates, then destruction.
    void Step();
    // Frames until that much real time has passed on the virtual clock.
    void Advance(double seconds);
    // Shows the window and runs frames at the target rate until it is closed, Quit is called or a signal arrives.
    void Run();
    // Real seconds until a frame has something to do: none while anything moves or asks every frame, and infinity
    // while all waits for input.
    double SecondsUntilNeeded();
    // Whether the next frame, when one is needed now, may come at once rather than at the next beat of the target rate:
    // a hurried routine resumes in it, and nothing moves or asks every frame, so that the beat would show nothing. A
    // component yet to start only has to start, which the frame does whenever it comes.
    bool IsHurried();
    // Has a frame run no later than that many real seconds from now, for what an Update looks at in time alone.
    void WakeIn(double seconds);
    void Quit() { _QuitRequested = true; }
    // Ends the run for a reason that leaves nothing to play on: the frame goes to its end, and then Step, or Run,
    // throws it.
    void Stop(std::exception_ptr reason);

    // In the background no frames run.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return _Paused; }
    bool IsHeadless() const { return _Headless; }
    bool PaintsAhead() const { return _PaintsAhead; }

    // For those who are not components; raised after the components' hooks.
    Signal<bool> OnPause;
    Signal<> OnQuit;
    // Everyone has had their turn: a frame is over, or a pause has been announced.
    Signal<> OnSettled;

    // Runs the work on the main thread at the start of the next frame. Safe on any thread.
    void Post(std::function<void()> work);
    // Keeps an object alive until the end of the frame, for one that is replaced from inside its own code.
    void DestroyLater(std::shared_ptr<void> object);
    // For Worker. A virtual frame waits for the thread, and so does the end of the world.
    void StartThread(std::function<void()> work);

    // Held while real I/O is in flight: a virtual frame handles the device's events until no ticket is left.
    class IoTicket {
    public:
        IoTicket();

    private:
        std::shared_ptr<void> _Hold;
    };

    Clock& Time() { return _Clock; }
    SeededRandom& Random() { return _Random; }
    Scheduler& Routines();
    TweenPlayer& Tweens();
    SceneGraph& Objects();

private:
    struct Machinery;

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }
    static size_t NewSlot();
    void* Local(size_t slot) const { return slot < _Locals.size() ? _Locals[slot].get() : nullptr; }
    void SetLocal(size_t slot, std::shared_ptr<void> value);
    void FinishOutsideWork();
    void DropWakesPassed();

    bool _Headless;
    bool _PaintsAhead;
    // The real times of the wakes asked for and yet to come, soonest first.
    std::vector<double> _WakeAts;
    bool _Paused = false;
    bool _QuitRequested = false;
    std::exception_ptr _Stopped;
    Clock _Clock;
    SeededRandom _Random;
    std::unique_ptr<Machinery> _Machinery;
    std::vector<std::shared_ptr<void>> _Locals;
    std::vector<size_t> _SlotsByAge;
};

inline Clock& Time() {
    return World::Current().Time();
}

// The shared generator, for randomness that need not repeat. Reseed it by assigning a new one.
inline SeededRandom& SharedRandom() {
    return World::Current().Random();
}

// Whether a windowed world can be made.
bool HasDisplay();
// Should a window not open on the display after all, the process ends at once with this status, 1 unless set.
void SetStatusWithoutWindow(int status);

} // namespace spades

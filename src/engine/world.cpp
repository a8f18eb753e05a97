#include "engine/world.h"

#include "base/log.h"
#include "engine/bundle.h"
#include "engine/qt/clip_item.h"
#include "engine/qt/host.h"
#include "engine/qt/scene_graph.h"
#include "engine/scheduler.h"

#include <cmath>
#include <future>
#include <limits>
#include <mutex>

namespace spades {
namespace {

World* currentWorld = nullptr;

} // namespace

struct World::Machinery {
    Scheduler Routines;
    TweenPlayer Tweens;
    SceneGraph Objects;
    std::mutex PostLock;
    std::vector<std::function<void()>> Posted;
    std::vector<std::shared_ptr<void>> Doomed;
    std::vector<std::future<void>> Threads;
    std::shared_ptr<void> Io = std::make_shared<char>();
};

World::World(const WorldOptions& options)
    : _Headless(options.Headless),
      _PaintsAhead(!options.Headless || options.PaintsAhead),
      _Clock(_Headless ? std::optional(options.VirtualStart) : std::nullopt),
      _Random(_Headless ? options.Seed : static_cast<int>(_Clock.UtcNow().Ticks() / 10 % 100'000'000)) {
    if (currentWorld)
        throw std::logic_error("There is a world already");
    Host& host = Host::Open(_Headless);
    if (const auto& [bundle, name] = options.FirstTemplate; !name.empty())
        CompileAhead(bundle, name);
    host.Resize(options.Width, options.Height);
    currentWorld = this;
    _Machinery = std::make_unique<Machinery>();
}

World::~World() {
    Objects().Broadcast([](Component& component) { component.OnApplicationQuit(); });
    TryOrLog([&] { OnQuit.Raise(); });
    _Machinery->Threads.clear();
    Routines().StopAll();
    Objects().DestroyAll();
    _Machinery->Doomed.clear();
    // Youngest first. A destructor may ask for a local that has gone already; that one then goes again.
    while (!_SlotsByAge.empty()) {
        const size_t slot = _SlotsByAge.back();
        _SlotsByAge.pop_back();
        std::exchange(_Locals[slot], nullptr).reset();
    }
    Routines().StopAll();
    Objects().DestroyAll();
    Tweens().Clear();
    _Machinery.reset();
    currentWorld = nullptr;
    Host::Get().HandleEvents();
}

World& World::Current() {
    if (!currentWorld)
        throw std::logic_error("There is no world");
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::Step() {
    FinishOutsideWork();
    _Clock.BeginFrame();

    std::unique_lock lock(_Machinery->PostLock);
    const auto posted = std::exchange(_Machinery->Posted, {});
    lock.unlock();
    for (const auto& work : posted)
        TryOrLog(work);

    Objects().StartNewComponents();
    // Tweens and clips come before routines, so a routine that waited their length finds them finished.
    Tweens().Step(_Clock.Delta());
    ClipItem::StepAll(_Clock.Delta());
    Objects().Update();
    Routines().Step();
    Objects().LateUpdate();
    Routines().StepEndOfFrame();
    Objects().DestroyDoomed();
    std::exchange(_Machinery->Doomed, {}).clear();
    TryOrLog([&] { OnSettled.Raise(); });
    if (_Headless)
        Host::Get().AdvanceAnimations(1.0 / _Clock.TargetFrameRate());
    if (_Stopped)
        std::rethrow_exception(_Stopped);
}

double World::SecondsUntilNeeded() {
    {
        const std::lock_guard lock(_Machinery->PostLock);
        if (!_Machinery->Posted.empty())
            return 0;
    }
    if (!_Machinery->Threads.empty() || !_Machinery->Doomed.empty() || !Tweens().IsIdle() || ClipItem::AnyPlaying() ||
        Objects().WantsFrame())
        return 0;
    std::optional<double> due = Routines().SecondsUntilDue(_Clock, _Clock.TimeScale());
    DropWakesPassed();
    if (!_WakeAts.empty()) {
        const double wake = _WakeAts.front() - _Clock.RealNow();
        due = std::min(due.value_or(wake), wake);
    }
    const double seconds = due.value_or(std::numeric_limits<double>::infinity());
    _Clock.ExpectRest(std::isinf(seconds) ? std::numeric_limits<double>::max() : seconds);
    return seconds;
}

void World::DropWakesPassed() {
    // Sums of frame times miss the moment by a hair, which must not cost another frame.
    const double now = _Clock.RealNow();
    _WakeAts.erase(_WakeAts.begin(), std::ranges::upper_bound(_WakeAts, now + 1e-6));
}

bool World::IsHurried() {
    return _Machinery->Threads.empty() && Tweens().IsIdle() && !ClipItem::AnyPlaying() &&
           !Objects().UpdatesEveryFrame() && Routines().IsHurriedDue(_Clock);
}

void World::FinishOutsideWork() {
    std::erase_if(_Machinery->Threads, [&](const std::future<void>& thread) {
        return _Headless || thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    while (_Headless && _Machinery->Io.use_count() > 1)
        Host::Get().WaitForEvents();
}

void World::Advance(double seconds) {
    for (const double end = _Clock.RealNow() + seconds - 1e-6; _Clock.RealNow() < end;)
        Step();
}

void World::Run() {
    // Lifted objects follow their places only when the window is about to be drawn.
    QMetaObject::Connection sync = QObject::connect(&Host::Get().Window(), &QQuickWindow::afterAnimating, [this] {
        if (_Machinery)
            Objects().SyncCarriers();
    });
    Host::Get().Run(
        [this] {
            // Nothing may be thrown through the window's event loop.
            try {
                if (!_Paused)
                    Step();
            } catch (...) {
                _Stopped = std::current_exception();
            }
            return !_QuitRequested && !_Stopped;
        },
        [this] { return SecondsUntilNeeded(); }, [this] { return IsHurried(); });
    QObject::disconnect(sync);
    if (_Stopped)
        std::rethrow_exception(_Stopped);
}

void World::Stop(std::exception_ptr reason) {
    if (!_Stopped)
        _Stopped = std::move(reason);
}

void World::WakeIn(double seconds) {
    // No number of seconds, from a deadline gone wrong, is taken as none, so that it wakes the world once.
    const double at = _Clock.RealNow() + (seconds > 0 ? seconds : 0.0);
    // Each is kept until it comes, so that a sooner one asked for after it, which comes first, does not take its place.
    // One asked for in frame after frame, for the same moment read from another clock, differs from the one before by
    // a hair: within a millisecond of a wake already kept, the later of the two stands for both, so that they do not
    // pile up, and neither comes before its moment.
    constexpr double Together = 0.001;
    DropWakesPassed();
    const auto next = std::ranges::lower_bound(_WakeAts, at);
    const bool keptJustAfter = next != _WakeAts.end() && *next - at < Together;
    if (!keptJustAfter && next != _WakeAts.begin() && at - *std::prev(next) < Together)
        *std::prev(next) = at;
    else if (!keptJustAfter)
        _WakeAts.insert(next, at);
    // Asked for between frames, as by one of Qt's callbacks, the wake has to shorten a sleep that began without it.
    Host::Get().WakeIn(_WakeAts.front() - _Clock.RealNow());
}

void World::SetPaused(bool paused) {
    if (std::exchange(_Paused, paused) == paused)
        return;
    Objects().Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
    TryOrLog([&] { OnPause.Raise(paused); });
    TryOrLog([&] { OnSettled.Raise(); });
}

void World::SetFocused(bool focused) {
    Objects().Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

void World::Post(std::function<void()> work) {
    const std::lock_guard lock(_Machinery->PostLock);
    _Machinery->Posted.push_back(std::move(work));
    if (!_Headless)
        Host::Get().Wake();
}

void World::DestroyLater(std::shared_ptr<void> object) {
    _Machinery->Doomed.push_back(std::move(object));
}

void World::StartThread(std::function<void()> work) {
    // Such a future joins its thread when it is destroyed.
    _Machinery->Threads.push_back(std::async(std::launch::async, std::move(work)));
}

World::IoTicket::IoTicket() : _Hold(Current()._Machinery->Io) {}

Scheduler& World::Routines() {
    return _Machinery->Routines;
}

TweenPlayer& World::Tweens() {
    return _Machinery->Tweens;
}

SceneGraph& World::Objects() {
    return _Machinery->Objects;
}

size_t World::NewSlot() {
    static std::atomic<size_t> count = 0;
    return count++;
}

void World::SetLocal(size_t slot, std::shared_ptr<void> value) {
    if (slot >= _Locals.size())
        _Locals.resize(slot + 1);
    std::erase(_SlotsByAge, slot);
    _SlotsByAge.push_back(slot);
    _Locals[slot].swap(value);
}

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace spades

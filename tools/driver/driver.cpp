/*
 * Drives the application by stepping its world frame by frame until a condition holds. Waits and
 * taps by control come down to RunUntil, and WaitUntil turns its false into an Error. Launch makes
 * the application and Quit destroys it, while _WorldOptions carries the clock and the seed from
 * one run to the next. Start or Launch must come before anything that steps the world.
 */
#include "driver/driver.h"

#include "base/text.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

// TapWhenPossible looks on frames 0, 4, 8 and so on, so a tap may come up to three frames after it
// became possible.
constexpr int kFramesBetweenLooks = 4;

const AUIScreen* TopScreen() {
    return UIManager::HasInstance() ? UIManager::Instance().GetTopScreen() : nullptr;
}

} // namespace

Driver::Driver(Options options, WorldOptions worldOptions)
    : _Options(std::move(options)), _WorldOptions(worldOptions), _Listener([this](LogType type, std::string_view line) {
          const std::lock_guard lock(_ComplaintsLock);
          if (type != LogType::Log)
              _Complaints.emplace_back(line);
      }) {
    // The temporary folder belongs to the driver and not to the application, so its data outlasts
    // Quit and a restart finds it again.
    if (_Options.DataDir.empty())
        _Options.DataDir = _Folder.emplace().Path();
}

void Driver::Launch() {
    // Ends a run still in progress first, so that its time and seed are carried over before the
    // new application takes them.
    Quit();
    _Application.emplace(_Options, _WorldOptions);
    if (BeforeEachStart)
        BeforeEachStart();
}

void Driver::Start(const std::function<void()>& prepare) {
    Launch();
    if (prepare)
        prepare();
    // HasStarted is asked first, so the UIManager is not touched until start-up has got that far.
    const auto started = [] { return Application::HasStarted() && UIManager::Instance().IsIdle(); };
    WaitUntil("the end of start-up", [&] { return started() || IsShown("CloseAd"); });
    if (started())
        return;
    // From the third session on an advert holds start-up until it is closed.
    Tap("CloseAd");
    WaitUntil("the end of start-up", [&] { return started() && !IsShown("CloseAd"); });
}

void Driver::Quit() {
    if (!_Application)
        return;
    // Read while the application still runs, so that the next one takes up the virtual time where
    // this one stops.
    _WorldOptions.VirtualStart = Time().UtcNow();
    // Another run on the same folder should not draw the same numbers again.
    ++_WorldOptions.Seed;
    _Application.reset();
}

void Driver::Restart(TimeSpan away) {
    Quit();
    // Quit has just stored the closing time: closed at 10:00 with two hours away, the next run
    // starts at 12:00. If nothing was running, the time away is added to the start already set.
    _WorldOptions.VirtualStart = _WorldOptions.VirtualStart + away;
    Start();
}

void Driver::Suspend(TimeSpan away) {
    World::Current().SetPaused(true);
    // The clock jumps while the world is paused, and no frame is stepped here, so the next frame
    // already sees the later time.
    Time().Skip(away);
    World::Current().SetPaused(false);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step, so one that already holds costs no frame, and with
    // 0 seconds it is tested once and nothing runs.
    for (const double end = Time().RealNow() + seconds; !condition(); World::Current().Step())
        if (Time().RealNow() >= end)
            return false;
    return true;
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!RunUntil(condition, seconds))
        throw Error(Format("Waited {0} s in vain for {1}. Screens: {2}", seconds, what, ScreenStack()));
}

void Driver::WaitForScreen(ScreenID id, double seconds) {
    const auto isReady = [&] {
        // The order matters: IsOnTop is false when there is no top screen, which keeps the last
        // test from following a null pointer.
        return IsOnTop(id) && UIManager::Instance().IsIdle() && TopScreen()->Self().IsInputEnabled();
    };
    WaitUntil(id.Name, isReady, seconds);
}

void Driver::Open(ScreenID id, int layer, std::any payload) {
    UIManager::Instance().QueuePush(id, std::move(payload), layer);
    WaitForScreen(id);
}

bool Driver::IsOpen(ScreenID id) const {
    return UIManager::HasInstance() && UIManager::Instance().GetScreen(id);
}

bool Driver::IsOnTop(ScreenID id) const {
    return TopScreen() && TopScreen()->Id() == id;
}

std::string Driver::ScreenStack() const {
    std::vector<std::string> names;
    if (UIManager::HasInstance())
        for (const AUIScreen* screen : UIManager::Instance().Screens())
            names.push_back(screen->Id().ToString());
    return names.empty() ? "none" : Join(names, ", ");
}

Node Driver::Find(std::string_view path) const {
    Node node = Probe::Find(path);
    if (!node)
        throw Error(Format("{0} is not shown. Screens: {1}", path, ScreenStack()));
    return node;
}

std::string Driver::TextOf(std::string_view path) const {
    const std::vector<std::string> texts = Probe::Texts(Find(path));
    return texts.empty() ? "" : texts.front();
}

void Driver::Tap(std::string_view path) {
    // Looks the path up anew each time, so the control may appear or be replaced during the wait.
    // The overload below keeps to the one node it was given.
    TapWhenPossible(path, [&] { return Probe::Find(path); });
}

void Driver::Tap(const Node& control) {
    TapWhenPossible(Probe::PathOf(control), [&] { return control; });
}

void Driver::TapWhenPossible(std::string_view name, const std::function<Node()>& find) {
    std::optional<Vec2> point;
    int frame = 0;
    WaitUntil(Format("a chance to tap {0}", name), [&] {
        if (frame++ % kFramesBetweenLooks != 0)
            return false;
        const Node control = find();
        point = Probe::TapPoint(control);
        if (!point)
            Probe::ScrollTo(control);
        // Once this is true RunUntil returns without another step, so the point is still fresh
        // when TapAtTapPoint uses it. After a scroll, four frames pass before the next look.
        return point.has_value();
    });
    TapAtTapPoint(*point);
}

void Driver::TapAt(Vec2 world) {
    Probe::Press(world);
    Probe::Release(world);
    World::Current().Step();
}

void Driver::TapAtTapPoint(Vec2 world) {
    Probe::PressAtTapPoint(world);
    Probe::Release(world);
    World::Current().Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Probe::Press(from);
    // At least one frame, so that even a drag of 0 seconds moves and the division below is sound.
    // At 60 frames a second, 0.25 s gives 15 moves, the last of them exactly at `to`.
    const int frames = std::max(1, static_cast<int>(seconds * Time().TargetFrameRate()));
    for (int frame = 1; frame <= frames; ++frame) {
        World::Current().Step();
        Probe::Move(Lerp(from, to, static_cast<float>(frame) / frames));
    }
    Probe::Release(to);
    World::Current().Step();
}

void Driver::Type(std::string_view path, std::string_view text) {
    Tap(path);
    const TextField field = Find(path);
    field.SetText("");
    Probe::Type(text);
    World::Current().Step();
}

std::vector<std::string> Driver::TakeComplaints() {
    const std::lock_guard lock(_ComplaintsLock);
    return std::exchange(_Complaints, {});
}

} // namespace spades

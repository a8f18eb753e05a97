#pragma once

#include "app/startup/application.h"
#include "base/log.h"
#include "driver/temp_folder.h"
#include "engine/probe.h"
#include "ui/model/screen_ids.h"

#include <any>
#include <mutex>

namespace spades {

// Runs the whole application without a window, on the virtual clock, and uses it as a player does. Controls are named
// by their path, as in "UIBidScreen/Confirm". Whatever cannot be done throws an Error that shows the screen stack.
class Driver {
public:
    static constexpr double Patience = 20;

    // Without a data folder in the options it uses a temporary one. Nothing runs until Start.
    explicit Driver(Options options = {}, WorldOptions worldOptions = {});

    // Starts the application and waits for its first screen. `prepare` runs before start-up's first step.
    void Start(const std::function<void()>& prepare = {});
    // Only as far as the splash screen.
    void Launch();
    void Quit();
    // Quits and starts again on the same data folder, that much later.
    void Restart(TimeSpan away = {});
    // Sends it to the background for that long.
    void Suspend(TimeSpan away);

    void Advance(double seconds) { World::Current().Advance(seconds); }
    // Runs frames until the condition holds; false when it has not within that many seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds = Patience);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = Patience);
    // Until that screen is on top and takes taps.
    void WaitForScreen(ScreenID id, double seconds = Patience);
    // Pushes a screen as its opener would, and waits for it.
    void Open(ScreenID id, int layer, std::any payload = {});

    bool IsOpen(ScreenID id) const;
    bool IsOnTop(ScreenID id) const;
    // From the top down, as in "UIGenericMessage, UIGameScreen".
    std::string ScreenStack() const;

    bool IsShown(std::string_view path) const { return static_cast<bool>(Probe::Find(path)); }
    Node Find(std::string_view path) const;
    // Of the label, or of the first label inside the object.
    std::string TextOf(std::string_view path) const;

    bool CanTap(std::string_view path) const { return Probe::TapPoint(Probe::Find(path)).has_value(); }
    // Waits until the control can be tapped, scrolling to it if need be, and taps it.
    void Tap(std::string_view path);
    void Tap(const Node& control);
    void TapAt(Vec2 world);
    // At a point that Probe::TapPoint has just given, with nothing done in between.
    void TapAtTapPoint(Vec2 world);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
    // Taps the text field and replaces its text, key by key.
    void Type(std::string_view path, std::string_view text);

    // Runs in each new world, before its first frame.
    std::function<void()> BeforeEachStart;

    const std::string& DataFolder() const { return _Options.DataDir; }
    // For the next start.
    Options& EditOptions() { return _Options; }
    // Every warning and error logged so far; taking them leaves none.
    std::vector<std::string> TakeComplaints();

private:
    void TapWhenPossible(std::string_view name, const std::function<Node()>& find);

    std::optional<TempFolder> _Folder;
    Options _Options;
    WorldOptions _WorldOptions;
    std::mutex _ComplaintsLock;
    std::vector<std::string> _Complaints;
    LogListener _Listener;
    std::optional<Application> _Application;
};

} // namespace spades

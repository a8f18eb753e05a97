#pragma once

#include "foundation/diagnostics/console_scroller.h"
#include "foundation/diagnostics/diagnostic_tab.h"

#include <array>
#include <mutex>

namespace spades {

// Captures the log and shows it. Lines arrive from any thread, so one lock guards the counters and the scroller.
class ConsoleTab final : public DiagnosticTab {
public:
    // The buttons, which stand outside the page, hold the level switches and "Clear".
    explicit ConsoleTab(const Node& buttons);
    std::string_view HeaderName() const override { return "Log"; }

    void Clear();

private:
    void Update() override;
    void OnLog(LogType type, std::string_view message);
    void OnDrag(DragPhase phase, Vec2 pointer);
    void SelectItem(int row);
    void ShowStackTrace(const std::string& trace, const std::string& withLine) const;

    // Changes the scroller under the lock, and has it drawn again. The change must not log.
    void Change(const std::function<void()>& change);

    std::vector<Button> _Rows;
    // These two by level.
    std::vector<Button> _LevelButtons;
    std::array<int, 3> _Counts{};
    float _LastPointerY = 0;

    std::mutex _ThreadLock;
    ConsoleScroller _Scroller;
    bool _Updated = true;
    // Last, so that it stops listening before the rest is gone.
    LogListener _Listener{[this](LogType type, std::string_view message) { OnLog(type, message); }};
};

} // namespace spades

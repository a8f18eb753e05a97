#pragma once

#include "foundation/diagnostics/console_scroller.h"
#include "foundation/diagnostics/diagnostic_tab.h"

#include <array>
#include <mutex>

namespace spades {

// Captures the log. Lines arrive from any thread, so one lock guards the counters and the scroller.
class ConsoleTab final : public DiagnosticTab {
public:
    ConsoleTab() : DiagnosticTab("Console", "Log") {}

    void Initialize() override;
    // Once a frame: brings the count texts up to date.
    void Update() override;
    void Clear();
    void SelectItem(int row);

    // Runs the action on the scroller under the lock, as in `UseScroller(&ConsoleScroller::Rows)`. It must not log.
    auto UseScroller(auto action, auto... arguments) {
        const std::scoped_lock lock(_ThreadLock);
        return std::invoke(action, _Scroller, arguments...);
    }

    const std::string& CountText(EConsoleLevel level) const { return _CountTexts[static_cast<int>(level)]; }
    const std::string& StackTraceText() const { return _StackTraceText; }
    const std::string& FullScreenText() const { return _FullScreenText; }

private:
    void OnLog(LogType type, std::string_view message);

    std::mutex _ThreadLock;
    ConsoleScroller _Scroller;
    std::array<int, 3> _Counts{};
    bool _Updated = false;

    std::array<std::string, 3> _CountTexts{"0", "0", "0"};
    std::string _StackTraceText;
    std::string _FullScreenText;
    // Last, so that it stops listening before the rest is gone.
    std::optional<LogListener> _Listener;
};

} // namespace spades

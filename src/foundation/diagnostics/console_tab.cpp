#include "foundation/diagnostics/console_tab.h"

#include <algorithm>
#include <utility>

namespace spades {

void ConsoleTab::Initialize() {
    _Listener.emplace([this](LogType type, std::string_view message) { OnLog(type, message); });
}

void ConsoleTab::Update() {
    const std::scoped_lock lock(_ThreadLock);
    if (std::exchange(_Updated, false))
        std::ranges::transform(_Counts, _CountTexts.begin(), [](int count) { return std::to_string(count); });
}

void ConsoleTab::Clear() {
    const std::scoped_lock lock(_ThreadLock);
    _Counts.fill(0);
    _CountTexts.fill("0");
    _StackTraceText.clear();
    _FullScreenText.clear();
    _Scroller.Clear();
}

void ConsoleTab::SelectItem(int row) {
    if (const std::optional<ConsoleItem> item = UseScroller(&ConsoleScroller::Select, row)) {
        _StackTraceText = item->Stacktrace;
        _FullScreenText = item->Log + "\n" + item->Stacktrace;
    }
}

void ConsoleTab::OnLog(LogType type, std::string_view message) {
    // Our errors carry no call stack; whatever follows the first line stands in its place.
    const std::size_t firstBreak = std::min(message.find('\n'), message.size());
    ConsoleItem item{std::string(message.substr(0, firstBreak)),
                     std::string(message.substr(std::min(firstBreak + 1, message.size()))), type};

    const std::scoped_lock lock(_ThreadLock);
    ++_Counts[static_cast<int>(LevelOf(type))];
    _Scroller.Add(std::move(item));
    _Updated = true;
}

} // namespace spades

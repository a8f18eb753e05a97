/*
 * Collects log lines from any thread and draws them from Update. OnLog and the input handlers
 * alter the scroller through Change, which takes the lock and raises a flag; Update lowers the
 * flag, copies what it needs and fills the row buttons. Widgets are touched outside the lock. The
 * number of row buttons sets how many lines the scroller shows.
 */
#include "foundation/diagnostics/console_tab.h"

#include "engine/display.h"

#include <algorithm>
#include <utility>

namespace spades {

ConsoleTab::ConsoleTab(const Node& buttons) {
    for (const Button row : Self().Parts("Row")) {
        row.OnClick(*this, [this, index = static_cast<int>(_Rows.size())] { SelectItem(index); });
        row.OnDrag(*this, [this](DragPhase phase, Vec2 pointer) { OnDrag(phase, pointer); });
        _Rows.push_back(row);
    }
    Change([&] { _Scroller.SetRowsInView(static_cast<int>(_Rows.size())); });

    // A button's position becomes its level, so the names must keep the order of EConsoleLevel:
    // "Warnings" is added when the list holds one button and gets level 1.
    for (const char* name : {"Info", "Warnings", "Errors"}) {
        const Button button = buttons.Part(name);
        button.OnClick(*this, [this, button, level = static_cast<EConsoleLevel>(_LevelButtons.size())] {
            button.Set("on", !button.GetBool("on"));
            Change([&, shown = button.GetBool("on")] { _Scroller.ShowLevel(level, shown); });
        });
        _LevelButtons.push_back(button);
    }
    const Button clear = buttons.Part("Clear");
    clear.Caption().SetText("Clear");
    clear.OnClick(*this, [this] { Clear(); });
    TextField(Part("Filter")).OnChanged(*this, [this](const std::string& filter) {
        Change([&] { _Scroller.SetFilter(filter); });
    });
    Bind("StackTrace", [this] { Part("FullScreenStackTrace").Show(); });
    Bind("FullScreenStackTrace", [this] { Part("FullScreenStackTrace").Hide(); });
}

// Counters and lines go in one change, so Update can't draw new counts beside old lines.
void ConsoleTab::Clear() {
    Change([&] {
        _Counts.fill(0);
        _Scroller.Clear();
    });
    ShowStackTrace("", "");
}

void ConsoleTab::Update() {
    std::unique_lock lock(_ThreadLock);
    if (!std::exchange(_Updated, false))
        return;
    const std::array counts = _Counts;
    const std::vector<ConsoleRow> rows = _Scroller.Rows();
    // Everything below works on copies. Setting a caption while holding the lock would block for
    // good if it logged, because OnLog takes the same lock.
    lock.unlock();

    for (size_t level = 0; level < counts.size(); ++level)
        _LevelButtons[level].Caption().SetText(counts[level]);
    // Row buttons beyond the last line are hidden, not left with old text.
    for (size_t i = 0; i < _Rows.size(); ++i) {
        _Rows[i].SetActive(i < rows.size());
        if (i < rows.size()) {
            _Rows[i].Caption().SetText(rows[i].Text);
            _Rows[i].Set("marker", rows[i].Marker);
            _Rows[i].Set("background", rows[i].Background);
        }
    }
}

// "A\nB" gives the line "A" and the trace "B"; without a break the whole message is the line and
// the trace is empty.
void ConsoleTab::OnLog(LogType type, std::string_view message) {
    // Our errors carry no call stack; whatever follows the first line stands in its place.
    const size_t firstBreak = std::min(message.find('\n'), message.size());
    Change([&] {
        ++_Counts[static_cast<int>(LevelOf(type))];
        _Scroller.Add({std::string(message.substr(0, firstBreak)),
                       std::string(message.substr(std::min(firstBreak + 1, message.size()))), type});
    });
}

// Begin only records the height, so the first move is measured from the touch and not from the end
// of the previous drag.
void ConsoleTab::OnDrag(DragPhase phase, Vec2 pointer) {
    const float y = pointer.y * Display::CanvasUnitsPerWorldUnit();
    const float delta = y - std::exchange(_LastPointerY, y);
    if (phase != DragPhase::Begin)
        Change([&] { _Scroller.Drag(delta); });
}

// Select returns a copy, which stays usable after the lock is released. A row with no line leaves
// the shown trace alone.
void ConsoleTab::SelectItem(int row) {
    std::optional<ConsoleItem> item;
    Change([&] { item = _Scroller.Select(row); });
    if (item)
        ShowStackTrace(item->Stacktrace, item->Log + "\n" + item->Stacktrace);
}

void ConsoleTab::ShowStackTrace(const std::string& trace, const std::string& withLine) const {
    Label(Part("StackTrace/Caption")).SetText(trace);
    Label(Part("FullScreenStackTrace/Caption")).SetText(withLine);
}

void ConsoleTab::Change(const std::function<void()>& change) {
    const std::scoped_lock lock(_ThreadLock);
    change();
    _Updated = true;
}

} // namespace spades

#pragma once

#include "base/log.h"
#include "base/vec2.h"

#include <optional>
#include <string>
#include <vector>

namespace spades {

struct ConsoleItem {
    std::string Log;
    std::string Stacktrace;
    spades::LogType LogType = spades::LogType::Log;
    bool IsSelected = false;
};

// What one row of the console draws.
struct ConsoleRow {
    std::string Text;
    Color Marker;
    Color Background;
};

enum class EConsoleLevel { Info, Warning, Error };

EConsoleLevel LevelOf(LogType type);

// The captured log lines, the switches and the filter that choose among them, and the window of rows in view.
class ConsoleScroller {
public:
    static constexpr float DragSensitivity = 0.1F;

    void SetRowsInView(int rows) { _RowsInView = rows; }
    void Add(ConsoleItem item);
    void Clear();

    void ShowLevel(EConsoleLevel level, bool shown);
    void SetFilter(std::string filter);

    // Dragging takes over from the scrolling that keeps the last line in view.
    void Drag(float delta);

    // Rows count from the top of the view.
    std::optional<ConsoleItem> Select(int row);
    std::vector<ConsoleRow> Rows() const;

private:
    bool Passes(const ConsoleItem& item) const;
    void Rebuild();
    int LastTopIndex() const;
    int TopIndex() const;

    std::vector<ConsoleItem> _ConsoleItems;
    // Indices into the list above.
    std::vector<std::size_t> _FilteredConsoleItems;
    // By level.
    bool _Shown[3] = {true, false, true};
    std::string _FilterString;
    int _RowsInView = 0;
    float _TopIndex = 0;
    bool _AutoScroll = true;
};

} // namespace spades

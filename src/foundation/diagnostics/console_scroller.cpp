/*
 * Keeps the log lines and works out which of them are on screen. Items stay in arrival order, and
 * the filtered list holds the indices of those that pass the level switches and the filter. Adding
 * extends that list, while changing a switch or the filter rebuilds it. Selecting and drawing both
 * start from the same top index, so a row number means the same line to each. Nothing locks here;
 * the caller must.
 */
#include "foundation/diagnostics/console_scroller.h"

#include <algorithm>

namespace spades {

namespace {

constexpr Color kPairColor{0.10F, 0.12F, 0.18F};
constexpr Color kOddColor{0.13F, 0.16F, 0.23F};
constexpr Color kSelectedColor{0.20F, 0.33F, 0.55F};

Color MarkerOf(LogType type) {
    switch (type) {
    case LogType::Log:
        return {0, 1, 1};
    case LogType::Warning:
        return {1, 235 / 255.0F, 4 / 255.0F};
    case LogType::Exception:
        return {1, 0, 1};
    default:
        return {1, 0, 0};
    }
}

} // namespace

// Whatever is neither plain log nor warning counts as an error, exceptions included.
EConsoleLevel LevelOf(LogType type) {
    if (type == LogType::Log)
        return EConsoleLevel::Info;
    return type == LogType::Warning ? EConsoleLevel::Warning : EConsoleLevel::Error;
}

// The index is read before the push, so it is the place that the item is about to take.
void ConsoleScroller::Add(ConsoleItem item) {
    if (Passes(item))
        _FilteredConsoleItems.push_back(_ConsoleItems.size());
    _ConsoleItems.push_back(std::move(item));
}

void ConsoleScroller::Clear() {
    _ConsoleItems.clear();
    _FilteredConsoleItems.clear();
    _AutoScroll = true;
}

void ConsoleScroller::ShowLevel(EConsoleLevel level, bool shown) {
    _Shown[static_cast<int>(level)] = shown;
    Rebuild();
}

void ConsoleScroller::SetFilter(std::string filter) {
    _FilterString = std::move(filter);
    Rebuild();
}

void ConsoleScroller::Drag(float delta) {
    const auto last = static_cast<float>(LastTopIndex());
    const float from = _AutoScroll ? last : std::min(_TopIndex, last);
    _TopIndex = std::clamp(from + delta * DragSensitivity, 0.0F, last);
    _AutoScroll = false;
}

std::optional<ConsoleItem> ConsoleScroller::Select(int row) {
    const int index = TopIndex() + row;
    if (row < 0 || index >= std::ssize(_FilteredConsoleItems))
        return std::nullopt;
    // Goes through the whole list, since the line selected before may be filtered out now.
    for (ConsoleItem& item : _ConsoleItems)
        item.IsSelected = false;
    ConsoleItem& selected = _ConsoleItems[_FilteredConsoleItems[index]];
    selected.IsSelected = true;
    return selected;
}

std::vector<ConsoleRow> ConsoleScroller::Rows() const {
    std::vector<ConsoleRow> rows;
    for (int index = TopIndex(); index < std::ssize(_FilteredConsoleItems) && std::ssize(rows) < _RowsInView; ++index) {
        const ConsoleItem& item = _ConsoleItems[_FilteredConsoleItems[index]];
        // The stripe follows the line's filtered index, not its row, so it moves with the line
        // while scrolling.
        const Color stripe = index % 2 == 0 ? kPairColor : kOddColor;
        rows.push_back({item.Log, MarkerOf(item.LogType), item.IsSelected ? kSelectedColor : stripe});
    }
    return rows;
}

bool ConsoleScroller::Passes(const ConsoleItem& item) const {
    return _Shown[static_cast<int>(LevelOf(item.LogType))] && item.Log.find(_FilterString) != std::string::npos;
}

void ConsoleScroller::Rebuild() {
    _FilteredConsoleItems.clear();
    for (std::size_t index = 0; index < _ConsoleItems.size(); ++index) {
        if (Passes(_ConsoleItems[index]))
            _FilteredConsoleItems.push_back(index);
    }
}

int ConsoleScroller::LastTopIndex() const {
    return std::max(static_cast<int>(_FilteredConsoleItems.size()) - _RowsInView, 0);
}

// The stored position is capped at each read, because a new filter may have shortened the list
// since the last drag.
int ConsoleScroller::TopIndex() const {
    return _AutoScroll ? LastTopIndex() : std::min(static_cast<int>(_TopIndex), LastTopIndex());
}

} // namespace spades

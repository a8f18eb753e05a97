/*
 * Fills recycled cells from a snapshot of the entries. Reload takes the snapshot, and jumps,
 * lookups and taps work on it until the next Reload, so Reload has to come first.
 */
#include "ui/widgets/picker.h"

#include <algorithm>

namespace spades {
namespace {

// How far into the view the cell in use begins after a jump.
constexpr float kJumpOffset = 0.4f;

} // namespace

void APicker::Reload() {
    _Entries = ReadEntries();
    _List.ShowNodes(_Entries.size(), [this](const Node& cell, int index) { Fill(cell, _Entries[index]); });
}

void APicker::Fill(const Button& cell, const PickerEntry& entry) {
    cell.SetName("Cell_" + entry.ID);
    cell.Set("picture", entry.Picture);
    cell.Set("selected", entry.Selected);
    cell.Set("unlocked", entry.Unlocked);
    cell.Set("price", entry.Cost > 0 ? std::to_string(entry.Cost) : "");
    // A cell is reused for other entries, and without this a tap would also select the entry it
    // showed before.
    cell.RemoveListeners(*this);
    // By value, since selecting reloads the list.
    cell.OnClick(*this, [this, entry] { Select(PickerEntry(entry)); });
    Decorate(cell, entry);
}

void APicker::JumpToSelected() {
    if (const auto selected = std::ranges::find_if(_Entries, &PickerEntry::Selected); selected != _Entries.end())
        _List.JumpTo(static_cast<int>(selected - _Entries.begin()), kJumpOffset);
}

Node APicker::CellOf(std::string_view id) const {
    // An unknown id gives the index one past the last entry, such as 5 in a list of five.
    return _List.CellOf(static_cast<int>(std::ranges::find(_Entries, id, &PickerEntry::ID) - _Entries.begin()));
}

Node APicker::CoinPointOf(std::string_view id) const {
    const Node cell = CellOf(id);
    return cell ? cell.Part("CoinPoint") : Node();
}

} // namespace spades

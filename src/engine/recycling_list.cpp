/*
 * Keeps cells for the entries in view, moving them between _Shown, keyed by index, and a stack of
 * spares. ScrollTo measures the content and bounds the offset, then Arrange hands out, places and
 * fills the cells. LateUpdate compares size and offset with those last arranged, and so picks up
 * changes made elsewhere.
 */
#include "engine/recycling_list.h"

#include "engine/qt/scene_graph.h"

namespace spades {

void RecyclingList::ShowNodes(size_t count, std::function<void(const Node&, int)> fill) {
    _Count = static_cast<int>(count);
    _Fill = std::move(fill);
    // With every cell made spare, Arrange takes each visible entry as fresh and calls the new fill
    // for it.
    for (const auto& [index, cell] : std::exchange(_Shown, {}))
        _Spare.push_back(cell);
    // So that each entry gets the cell it had, and a press in progress stays on it.
    std::ranges::reverse(_Spare);
    ScrollTo(Offset());
}

void RecyclingList::Refresh() {
    for (const auto& [index, cell] : std::map(_Shown))
        _Fill(cell, index);
}

void RecyclingList::JumpTo(int index) {
    ScrollTo((LineOf(index) + 0.5f) * _Pitch - Along(Self().Size()) / 2);
}

void RecyclingList::JumpTo(int index, float viewOffset) {
    ScrollTo(LineOf(index) * _Pitch - Along(Self().Size()) * viewOffset);
}

Node RecyclingList::CellOf(int index) const {
    const auto found = _Shown.find(index);
    return found == _Shown.end() ? Node() : found->second;
}

void RecyclingList::LateUpdate() {
    if (Self().Size() != _ArrangedSize)
        ScrollTo(Offset());
    else if (Offset() != _ArrangedOffset)
        Arrange();
}

void RecyclingList::ScrollTo(float offset) {
    _Pitch = Self().GetFloat("cellSize") + _Spacing;
    // Adding the lanes less one rounds up: 7 entries in 3 lanes make 3 lines. The spacing after
    // the last line is taken off, which would leave an empty list below zero.
    const float length = std::max(0.0f, LineOf(_Count + _Lanes - 1) * _Pitch - _Spacing);
    Self().Set("length", length);
    // Content shorter than the view makes the upper bound negative, and the outer max then gives
    // 0.
    Self().Set(_OffsetProperty, std::max(0.0f, std::min(offset, length - Along(Self().Size()))));
    Arrange();
}

void RecyclingList::Arrange() {
    _ArrangedOffset = Offset();
    _ArrangedSize = Self().Size();
    const int first = std::max(0, static_cast<int>(_ArrangedOffset / _Pitch)) * _Lanes;
    const int end = std::min<int>(_Count, std::ceil((_ArrangedOffset + Along(_ArrangedSize)) / _Pitch) * _Lanes);

    std::erase_if(_Shown, [&](const auto& entry) {
        const bool outside = entry.first < first || entry.first >= end;
        if (outside)
            _Spare.push_back(entry.second);
        return outside;
    });
    for (int index = first; index < end; ++index) {
        const bool fresh = !_Shown.contains(index);
        if (fresh) {
            if (_Spare.empty())
                _Spare.push_back(Self().Spawn("cell", _Cells));
            _Shown[index] = _Spare.back();
            _Spare.pop_back();
        }
        Place(_Shown[index], index);
        if (fresh)
            _Fill(_Shown[index], index);
    }
    // Hidden only now, so that a cell reused above is not hidden and shown again.
    for (const Node& cell : _Spare)
        cell.Hide();
}

void RecyclingList::Place(const Node& cell, int index) const {
    // A width of 290 with spacing 10 and 3 lanes gives a lane pitch of 100 and cells 90 wide, the
    // last ending at 290.
    const float lanePitch = ((_Horizontal ? _ArrangedSize.y : _ArrangedSize.x) + _Spacing) / _Lanes;
    const QPointF corner(index % _Lanes * lanePitch, LineOf(index) * _Pitch);
    const Vec2 size{lanePitch - _Spacing, _Pitch - _Spacing};
    ItemOf(cell)->setPosition(_Horizontal ? corner.transposed() : corner);
    cell.Set("width", _Horizontal ? size.y : size.x);
    cell.Set("height", _Horizontal ? size.x : size.y);
    cell.Show();
}

} // namespace spades

#pragma once

#include "engine/component.h"

#include <map>

namespace spades {

// The behaviour of the kit's `RecyclingList`: a list or grid that has only the cells in view, and uses them again for
// other entries as it scrolls.
//
//     RecyclingList& _List = Part("List").Add<RecyclingList>();
//     _List.Show<UICountryCell>(rows.size(), [this](UICountryCell& cell, int index) { cell.Show(_Rows[index]); });
class RecyclingList : public Component {
public:
    // Each new cell is given a `Cell` component. The list stays where it was scrolled to, as far as it can.
    template <class Cell>
    void Show(size_t count, std::function<void(Cell&, int)> fill) {
        ShowNodes(count, [fill](const Node& node, int index) {
            Cell* cell = node.GetComponent<Cell>();
            fill(cell ? *cell : node.Add<Cell>(), index);
        });
    }
    void ShowNodes(size_t count, std::function<void(const Node&, int)> fill);

    // Fills the cells in view again.
    void Refresh();
    // Brings the entry to the middle at once, as near as the ends allow.
    void JumpTo(int index);
    // The same, so that its cell begins that share of the way into the view.
    void JumpTo(int index, float viewOffset);

    int Count() const { return _Count; }
    // Empty while that entry is out of view.
    Node CellOf(int index) const;
    size_t CellsMade() const { return _Shown.size() + _Spare.size(); }

private:
    void LateUpdate() override;
    void ScrollTo(float offset);
    void Arrange();
    void Place(const Node& cell, int index) const;
    int LineOf(int index) const { return index / _Lanes; }
    float Along(Vec2 size) const { return _Horizontal ? size.x : size.y; }
    float Offset() const { return Self().GetFloat(_OffsetProperty); }

    const bool _Horizontal = Self().GetBool("horizontal");
    const char* const _OffsetProperty = _Horizontal ? "contentX" : "contentY";
    const int _Lanes = Self().GetInt("lanes");
    const float _Spacing = Self().GetFloat("spacing");
    Node _Cells = Part("Cells");

    std::function<void(const Node&, int)> _Fill;
    int _Count = 0;
    float _Pitch = 1;
    std::map<int, Node> _Shown;
    std::vector<Node> _Spare;
    float _ArrangedOffset = 0;
    Vec2 _ArrangedSize;
};

} // namespace spades

#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace spades {

// The behaviour of the kit's `Pager`: a row of pages that is dragged and snaps to one. Tapping a page beside the
// middle one goes to it. Pages hold no controls of their own.
class Pager : public Component {
public:
    Pager();

    // The pages shown: a hidden one takes no room in the row.
    std::vector<Node> Pages() const;
    int Count() const { return static_cast<int>(Pages().size()); }
    // A new last page from the template's `cell`.
    Node AddPage() const { return Self().Spawn("cell", _Strip); }

    // The page in the middle, or the one it is on its way to.
    int Selected() const { return _Selected; }
    // An index beyond either end means that end.
    void GoTo(int index);
    void JumpTo(int index);
    void GoToNext() { GoTo(_Selected + 1); }
    void GoToPrevious() { GoTo(_Selected - 1); }
    // At the first page at once, as it was made, without telling.
    void Rewind();

    Signal<int> OnSelectionChanged;

private:
    void Drag(DragPhase phase, Vec2 pointer);
    void Select(int index);
    float PagesBetween(Vec2 from, Vec2 to) const;

    Button _Area = Self();
    Node _Strip = Part("Strip");
    Tween _Snap;
    int _Selected = 0;
    float _DragStart = 0;
};

} // namespace spades

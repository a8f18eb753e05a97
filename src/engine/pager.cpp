/*
 * Turns drags and taps into a position counted in pages, which the template receives as a
 * property. A drag sets that property directly, while a snap plays a tween on it; the running
 * tween is killed before anything else moves the row. Choosing a page by drag, tap or call goes
 * through one method that clamps the index and raises the signal on a change.
 */
#include "engine/pager.h"

#include "engine/display.h"
#include "engine/tweens.h"

namespace spades {
namespace {

constexpr float SnapSeconds = 0.22f;
// A swipe this far, in pages, turns one.
constexpr float LeastSwipe = 0.15f;
constexpr float Overscroll = 0.3f;

} // namespace

Pager::Pager() {
    _Area.OnDrag(*this, [this](DragPhase phase, Vec2 pointer) { Drag(phase, pointer); });
    _Area.OnClick(*this, [this] {
        GoTo(std::lround(Self().GetFloat("position") + PagesBetween(Self().Position(), _Area.PressPoint())));
    });
}

std::vector<Node> Pager::Pages() const {
    std::vector<Node> pages = _Strip.Children();
    std::erase_if(pages, [](const Node& page) { return !page.IsActive(); });
    return pages;
}

void Pager::GoTo(int index) {
    Select(index);
    _Snap.Kill();
    // Reads the stored page rather than the argument: it is clamped, and a listener may have
    // chosen another one meanwhile.
    _Snap = Play(AnimateProperty(Self(), "position", static_cast<float>(_Selected), SnapSeconds));
}

void Pager::JumpTo(int index) {
    Select(index);
    _Snap.Kill();
    Self().Set("position", _Selected);
}

void Pager::Rewind() {
    _Snap.Kill();
    _Selected = 0;
    Self().Set("position", 0.0);
}

void Pager::Drag(DragPhase phase, Vec2 pointer) {
    if (phase == DragPhase::Begin) {
        _Snap.Kill();
        _DragStart = Self().GetFloat("position");
    }
    // Measured from the pointer back to the press, so dragging to the left counts upwards.
    const float moved = PagesBetween(pointer, _Area.PressPoint());
    const float position = std::max(-Overscroll, std::min(_DragStart + moved, Count() - 1 + Overscroll));
    Self().Set("position", position);
    if (phase != DragPhase::End)
        return Select(std::lround(position));
    // From page 1, a drag of 0.2 goes to page 2, though 1.2 would round back to 1. From a whole
    // page or more, the nearest page wins.
    const bool shortSwipe = std::abs(moved) > LeastSwipe && std::abs(moved) < 1;
    GoTo(std::lround(shortSwipe ? _DragStart + std::copysign(1.0f, moved) : position));
}

void Pager::Select(int index) {
    // The lower bound is applied last, so an empty row gives 0 and not -1.
    index = std::max(0, std::min(index, Count() - 1));
    if (std::exchange(_Selected, index) != index)
        OnSelectionChanged.Raise(index);
}

float Pager::PagesBetween(Vec2 from, Vec2 to) const {
    return (to.x - from.x) * Display::CanvasUnitsPerWorldUnit() / Self().GetFloat("pitch");
}

} // namespace spades

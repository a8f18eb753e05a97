/*
 * Turns mouse events into clicks and drags. A press is held only if the item reacts at that
 * moment, and moving it past the threshold makes it a drag, which clears pressed and so rules out
 * a click. Release and a lost grab share one reset, which also ends a drag.
 */
#include "engine/qt/touch_item.h"

#include "base/log.h"
#include "engine/qt/host.h"
#include "engine/qt/scene_graph.h"
#include "engine/scene.h"

namespace spades {
namespace {

constexpr double DragThresholdPixels = 10;

} // namespace

TouchItem::TouchItem(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool TouchItem::Reacts() {
    return _Interactable && isVisible() && (OnClick.HasListeners() || OnDrag.HasListeners()) &&
           Objects().AcceptsInput(this);
}

void TouchItem::mousePressEvent(QMouseEvent* event) {
    _Held = Reacts();
    _PressedAt = event->scenePosition();
    setProperty("pressed", _Held);
}

void TouchItem::mouseMoveEvent(QMouseEvent* event) {
    if (!_Held)
        return;
    if (!_Dragging && OnDrag.HasListeners() &&
        QLineF(_PressedAt, event->scenePosition()).length() > DragThresholdPixels) {
        _Dragging = true;
        setKeepMouseGrab(true);
        // The drag begins where the press was, and the same event then raises a Move to the
        // present point.
        RaiseDrag(DragPhase::Begin, _PressedAt);
    }
    if (_Dragging)
        RaiseDrag(DragPhase::Move, event->scenePosition());
    setProperty("pressed", _Held && !_Dragging && contains(event->position()));
}

void TouchItem::mouseReleaseEvent(QMouseEvent*) {
    // Decided before the reset below, which clears _Pressed.
    const bool clicked = _Pressed && Reacts();
    mouseUngrabEvent();
    if (!clicked)
        return;
    TryOrLog([&] {
        if (!_Sound.isEmpty())
            Scene().OnSound.Raise(_Sound.toStdString());
        OnClick.Raise();
    });
}

void TouchItem::mouseUngrabEvent() {
    _Held = false;
    setKeepMouseGrab(false);
    setProperty("pressed", false);
    // Cleared before the listeners run, so a second ungrab raises no second End.
    if (std::exchange(_Dragging, false))
        RaiseDrag(DragPhase::End, _LastPoint);
}

void TouchItem::RaiseDrag(DragPhase phase, QPointF scenePoint) {
    _LastPoint = scenePoint;
    TryOrLog([&] { OnDrag.Raise(phase, StageToWorld(Host::Get().Stage().mapFromScene(scenePoint))); });
}

} // namespace spades

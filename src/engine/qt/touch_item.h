#pragma once

#include "engine/signal.h"
#include "engine/widgets.h"

#include <QQuickItem>

namespace spades {

// `Touch`: an area that takes the pointer. With no listener it simply blocks what lies beneath.
class TouchItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER _Interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed MEMBER _Pressed NOTIFY pressedChanged)
    // Played on a click.
    Q_PROPERTY(QString sound MEMBER _Sound)

public:
    explicit TouchItem(QQuickItem* parent = nullptr);

    // Whether a tap that reaches it does anything.
    bool Reacts();

    // In the scene's pixels.
    QPointF PressedAt() const { return _PressedAt; }

    Signal<> OnClick;
    Signal<DragPhase, Vec2> OnDrag;

Q_SIGNALS:
    void interactableChanged();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseUngrabEvent() override;

private:
    void RaiseDrag(DragPhase phase, QPointF scenePoint);

    bool _Interactable = true;
    bool _Pressed = false;
    bool _Held = false;
    bool _Dragging = false;
    QPointF _PressedAt;
    QPointF _LastPoint;
    QString _Sound;
};

// Calls a function when a signal fires that is known only by name. Its parent owns it.
class RelayItem : public QObject {
    Q_OBJECT

public:
    RelayItem(QObject* parent, std::function<void()> callback) : QObject(parent), _Callback(std::move(callback)) {}

public Q_SLOTS:
    void Fire() { _Callback(); }

private:
    std::function<void()> _Callback;
};

} // namespace spades

/*
 * Translates between Node's geometry and that of Qt items. Qt places an item by its top left
 * corner, with y down and angles clockwise, while Node uses centres, y up and counter-clockwise
 * angles, so positions shift by half sizes and flip y, and rotations change sign. World points go
 * by way of the stage, using the transform that ToStage gives for an item.
 */
#include "engine/node.h"
#include "engine/qt/scene_graph.h"

#include <QtMath>

namespace spades {
namespace {

QPointF CentreOf(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

Vec2 ToVec(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The angle of the transformed x axis, negated because y points down in Qt: a quarter turn
// clockwise gives -90.
float AngleOf(const QTransform& transform) {
    return static_cast<float>(-qRadiansToDegrees(std::atan2(transform.m12(), transform.m11())));
}

// The length of the transformed x axis. The y axis is not looked at, so an unequal scale is judged
// by x alone.
float MagnificationOf(const QTransform& transform) {
    return static_cast<float>(std::hypot(transform.m11(), transform.m12()));
}

} // namespace

void Node::SetParent(const Node& parent, bool keepWorldPlace) const {
    if (!*this || !parent || parent == Parent())
        return;
    SceneGraph& objects = Objects();
    if (!keepWorldPlace) {
        // Read before the move, as it is measured from the current parent's centre.
        const Vec2 local = LocalPosition();
        objects.Reparent(*_Object, ItemOf(parent));
        return SetLocalPosition(local);
    }
    // The position and both transforms are taken before Reparent, while the object still stands
    // under its old parent.
    const Vec2 position = Position();
    const QTransform before = objects.ToStage(objects.ParentOf(_Object->Item));
    const QTransform after = objects.ToStage(ItemOf(parent));
    objects.Reparent(*_Object, ItemOf(parent));
    SetPosition(position);
    // Makes up for the difference between the parents: unrotated under a parent at 30 degrees, the
    // object gets 20 under one at 10.
    SetRotation(Rotation() + AngleOf(before) - AngleOf(after));
    // A parent scaled to 0 gives no usable ratio, so the scale then stays. Otherwise scale 1 moved
    // from a parent at 2 to one at 0.5 becomes 4.
    if (MagnificationOf(after) > 0 && MagnificationOf(before) > 0)
        SetScale(Scale() * (MagnificationOf(before) / MagnificationOf(after)));
}

Vec2 Node::Position() const {
    return *this ? StageToWorld(Objects().ToStage(_Object->Item).map(CentreOf(*_Object->Item))) : Vec2();
}

void Node::SetPosition(Vec2 world) const {
    SetLocalPosition(WorldToLocal(world));
}

Vec2 Node::LocalPosition() const {
    if (!*this)
        return {};
    const QQuickItem& item = *_Object->Item;
    // From centre to centre: an item 100 wide at x = 50 in a parent 400 wide gives 50 + 50 - 200 =
    // -100.
    const QPointF offset = item.position() + CentreOf(item) - CentreOf(*_Object->Parent());
    return ToVec(offset.x(), -offset.y());
}

void Node::SetLocalPosition(Vec2 local) const {
    if (QQuickItem* item = ItemOf(*this))
        item->setPosition(CentreOf(*_Object->Parent()) + QPointF(local.x, -local.y) - CentreOf(*item));
}

Vec2 Node::WorldToLocal(Vec2 world) const {
    return WorldToLocal(world, world).first;
}

std::pair<Vec2, Vec2> Node::WorldToLocal(Vec2 first, Vec2 second) const {
    if (!*this)
        return {};
    QQuickItem* parent = _Object->Parent();
    // Inverted once for both points.
    const QTransform fromStage = Objects().ToStage(parent).inverted();
    const auto local = [&](Vec2 world) {
        const QPointF offset = fromStage.map(WorldToStage(world)) - CentreOf(*parent);
        return ToVec(offset.x(), -offset.y());
    };
    return {local(first), local(second)};
}

Vec2 Node::LocalToWorld(Vec2 local) const {
    if (!*this)
        return {};
    QQuickItem* parent = _Object->Parent();
    return StageToWorld(Objects().ToStage(parent).map(CentreOf(*parent) + QPointF(local.x, -local.y)));
}

float Node::Rotation() const {
    return *this ? static_cast<float>(-_Object->Item->rotation()) : 0;
}

void Node::SetRotation(float degrees) const {
    if (*this)
        _Object->Item->setRotation(-degrees);
}

Vec2 Node::Scale() const {
    if (!*this)
        return {};
    // Multiplying is right in either case, since SetScale leaves one of the two factors at 1.
    const QTransform stretch = _Object->Stretch ? _Object->Stretch->Get() : QTransform();
    return ToVec(stretch.m11(), stretch.m22()) * static_cast<float>(_Object->Item->scale());
}

void Node::SetScale(Vec2 scale) const {
    QQuickItem* item = ItemOf(*this);
    if (!item)
        return;
    // An item has one scale of its own; unequal ones need a transform, about the same origin.
    const bool uniform = scale.x == scale.y;
    item->setScale(uniform ? scale.x : 1);
    if (!uniform && !_Object->Stretch)
        _Object->Stretch = new MatrixTransform(item);
    // A stretch once made stays on the item, so a later uniform scale resets it to identity;
    // otherwise the old unequal scale would still apply on top.
    if (_Object->Stretch) {
        const QPointF origin = item->transformOriginPoint();
        QTransform stretch;
        if (!uniform)
            stretch.translate(origin.x(), origin.y()).scale(scale.x, scale.y).translate(-origin.x(), -origin.y());
        _Object->Stretch->Set(stretch);
    }
}

Vec2 Node::Size() const {
    if (!*this)
        return {};
    // Qt positioners may put off their layout until the polish step, so the size could be out of
    // date without this.
    _Object->Item->ensurePolished();
    return ToVec(_Object->Item->width(), _Object->Item->height());
}

void Node::SetSize(Vec2 size) const {
    if (*this)
        _Object->Item->setSize({size.x, size.y});
}

// The object's own opacity, without that of its ancestors.
float Node::Alpha() const {
    return *this ? static_cast<float>(_Object->Item->opacity()) : 0;
}

void Node::SetAlpha(float alpha) const {
    if (*this)
        _Object->Item->setOpacity(alpha);
}

} // namespace spades

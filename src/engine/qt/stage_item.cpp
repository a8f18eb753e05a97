/*
 * Fits the canvas into a window of any shape, and lets some of the stage's children be gathered
 * under one item for a time. FitInto sets the scale, place and size that WorldUnit and
 * PixelDensity read. HoldBeneath and ReleaseBeneath move children into and out of the held item,
 * and CarrierParent and ChildrenAsGathered look at the same hold to find what belongs there. A
 * filler takes its parent's size and follows it, also to a new parent.
 */
#include "engine/qt/stage_item.h"

#include "engine/display.h"

#include <QQuickWindow>

namespace spades {
namespace {

constexpr QSizeF Canvas(1080, 1920);
constexpr double WidestCanvas = 1440;
constexpr double TallestCanvas = 2600;

} // namespace

void StageItem::FitInto(QSizeF window) {
    window = window.expandedTo({1, 1});
    // The smaller ratio keeps all of the 1080 by 1920 canvas in view, and the other side gains
    // units up to its limit. A 2000 by 1000 window gives a scale of about 0.52 and 3840 by 1920
    // units, cut to 1440 by 1920, which leaves margins of 625 pixels left and right.
    const double scale = std::min(window.width() / Canvas.width(), window.height() / Canvas.height());
    const QSizeF size = (window / scale).boundedTo({WidestCanvas, TallestCanvas});
    const QSizeF margin = (window - size * scale) / 2;
    setTransformOrigin(TopLeft);
    setScale(scale);
    setPosition({std::round(margin.width()), std::round(margin.height())});
    setClip(margin.width() >= 1 || margin.height() >= 1);
    setSize(size);
    setProperty("shape", static_cast<int>(NearestRatio(static_cast<float>(size.height() / size.width()))));
}

double StageItem::WorldUnit() const {
    return height() / Display::WorldHeight;
}

double StageItem::PixelDensity() const {
    return scale() * (window() ? window()->effectiveDevicePixelRatio() : 1);
}

QQuickItem* StageItem::HoldBeneath(int order) {
    if (_Beneath)
        return nullptr;
    // Drawn just beneath the order, in the stage's own units, as large as it.
    auto* held = new QQuickItem(this);
    // Half a step lower, it sorts beneath the order itself and above whole-numbered orders under
    // it.
    held->setZ(order - 0.5);
    held->setSize(size());
    // With the held item as their context, both connections end when it is deleted.
    connect(this, &QQuickItem::widthChanged, held, [this, held] { held->setSize(size()); });
    connect(this, &QQuickItem::heightChanged, held, [this, held] { held->setSize(size()); });
    for (QQuickItem* child : childItems())
        if (child != held && child->z() < order)
            child->setParentItem(held);
    _Beneath = held;
    _BeneathOrder = order;
    return held;
}

void StageItem::ReleaseBeneath(QQuickItem* held) {
    if (!held || held != _Beneath)
        return;
    // All that it holds lies beneath all that stayed, so their stacking order among equals is kept.
    for (QQuickItem* child : held->childItems())
        child->setParentItem(this);
    _Beneath = nullptr;
    delete held;
}

QList<QQuickItem*> StageItem::ChildrenAsGathered() const {
    QList<QQuickItem*> children = childItems();
    if (_Beneath && children.removeOne(_Beneath))
        children = _Beneath->childItems() + children;
    return children;
}

QQuickItem& StageItem::CarrierParent(int order) {
    return _Beneath && order < _BeneathOrder ? *_Beneath : *this;
}

FillerItem::FillerItem(QQuickItem* parent) : QQuickItem(parent) {
    // The base constructor cannot reach this class's itemChange, so the first parent is followed
    // from here.
    Fill(parent);
    // Empty, it takes no input, and the search for what a press reaches passes it by while disabled.
    setEnabled(false);
}

void FillerItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemParentHasChanged)
        Fill(data.item);
    else if (change == ItemChildAddedChange)
        setEnabled(true);
    QQuickItem::itemChange(change, data);
}

void FillerItem::Fill(QQuickItem* parent) {
    for (const QMetaObject::Connection& connection : _Following)
        disconnect(connection);
    if (!parent)
        return;
    const auto fill = [this, parent] { setSize(parent->size()); };
    _Following[0] = connect(parent, &QQuickItem::widthChanged, this, fill);
    _Following[1] = connect(parent, &QQuickItem::heightChanged, this, fill);
    fill();
}

} // namespace spades

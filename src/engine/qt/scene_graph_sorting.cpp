#include "engine/qt/host.h"
#include "engine/qt/scene_graph.h"

// Global sorting: the carriers on which objects with a sorting order ride.
namespace spades {

void MatrixTransform::Set(const QTransform& transform) {
    if (std::exchange(_Transform, transform) != transform)
        update();
}

void SceneGraph::Lift(SceneObject& object, int order) {
    if (!object.Carrier) {
        QQuickItem* parent = object.Item->parentItem();
        const QList<QQuickItem*> siblings = parent->childItems();
        object.Carrier = new QQuickItem(&Host::Get().Stage());
        object.CarrierPlace = new MatrixTransform(object.Carrier);
        _Lifted.push_back(&object);
        FollowParent(object, parent);
        object.NextSibling = siblings.value(siblings.indexOf(object.Item) + 1);
        object.Item->setParentItem(object.Carrier);
    }
    object.Carrier->setZ(order);
    QQuickItem& home = Host::Get().Stage().CarrierParent(order);
    if (object.Carrier->parentItem() != &home)
        object.Carrier->setParentItem(&home);
    if (const QQuickItem* last = home.childItems().constLast(); last != object.Carrier)
        object.Carrier->stackAfter(last);
}

void SceneGraph::Lower(SceneObject& object) {
    if (!object.Carrier || !object.TrueParent)
        return;
    Admit(object.TrueParent);
    object.Item->setParentItem(object.TrueParent);
    if (object.NextSibling && object.NextSibling->parentItem() == object.TrueParent)
        object.Item->stackBefore(object.NextSibling);
    DropCarrier(object);
}

void SceneGraph::FollowParent(SceneObject& object, QQuickItem* parent) {
    QQuickItem* carrier = object.Carrier;
    if (object.TrueParent) {
        QObject::disconnect(object.TrueParent, nullptr, carrier, nullptr);
        if (SceneObject* former = Known(object.TrueParent))
            former->LiftedChildren.removeOne(object.Item);
    }
    object.TrueParent = parent;
    if (!parent)
        return;
    NodeOf(parent).Object()->LiftedChildren += object.Item;
    const auto follow = [carrier, parent] {
        carrier->setSize(parent->size());
        carrier->setVisible(parent->isVisible());
    };
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
        QObject::connect(parent, signal, carrier, follow);
    follow();
}

void SceneGraph::DropCarrier(SceneObject& object) {
    if (!object.Carrier)
        return;
    FollowParent(object, nullptr);
    std::erase(_Lifted, &object);
    delete std::exchange(object.Carrier, nullptr);
}

void SceneGraph::SyncCarriers() {
    // Most lifted objects share their true parent with others, as the cards of a hand do: each parent's place and
    // opacity are worked out once.
    struct Known {
        const QQuickItem* Parent;
        QTransform Place;
        double Opacity;
    };
    std::vector<Known> known;
    for (SceneObject* object : _Lifted) {
        if (!object->Item->isVisible() || !object->TrueParent)
            continue;
        auto found = std::ranges::find(known, object->TrueParent.data(), &Known::Parent);
        if (found == known.end())
            found = known.insert(
                known.end(), {object->TrueParent, PlaceOf(object->TrueParent, false), OpacityOf(object->TrueParent)});
        object->CarrierPlace->Set(found->Place);
        object->Carrier->setOpacity(found->Opacity);
    }
}

void SceneGraph::SyncCarrier(SceneObject& object, bool layOut) {
    if (!object.TrueParent)
        return;
    object.CarrierPlace->Set(PlaceOf(object.TrueParent, layOut));
    object.Carrier->setOpacity(OpacityOf(object.TrueParent));
}

double SceneGraph::OpacityOf(const QQuickItem* item) {
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

QTransform SceneGraph::ToStage(QQuickItem* item) {
    return PlaceOf(item, true);
}

QTransform SceneGraph::PlaceOf(QQuickItem* item, bool layOut) {
    QQuickItem* const stage = &Host::Get().Stage();
    for (QQuickItem* step = item; step && step != stage; step = step->parentItem()) {
        if (layOut)
            step->ensurePolished();
        if (SceneObject* object = Known(step); object && object->Carrier) {
            SyncCarrier(*object, layOut);
            break;
        }
    }
    return item == stage ? QTransform() : item->itemTransform(stage, nullptr);
}

} // namespace spades

#include "engine/qt/host.h"
#include "engine/qt/scene_graph.h"

#include <QMetaMethod>

// Global sorting: the carriers on which objects with a sorting order ride.
namespace spades {
namespace {

// Whether a watched item has been given a transform since it was last watched.
bool GainedTransforms(const std::pair<QPointer<QQuickItem>, qsizetype>& watched) {
    if (!watched.first)
        return false;
    QQmlListProperty<QQuickTransform> transforms = watched.first->transform();
    return transforms.count(&transforms) != watched.second;
}

} // namespace

void MatrixTransform::Set(const QTransform& transform) {
    if (std::exchange(_Transform, transform) != transform) {
        update();
        Q_EMIT Changed();
    }
}

void SceneGraph::Lift(SceneObject& object, int order) {
    if (!object.Carrier) {
        QQuickItem* parent = object.Item->parentItem();
        const QList<QQuickItem*> siblings = parent->childItems();
        object.Carrier = new QQuickItem(&Host::Get().Stage());
        object.CarrierPlace = new MatrixTransform(object.Carrier, MatrixTransform::Kind::OfNewCarrier);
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
    if (CarrierGroup* group = std::exchange(object.Group, nullptr)) {
        QObject::disconnect(object.Item, nullptr, group->Watch.get(), nullptr);
        std::erase(group->Objects, &object);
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

    auto found = std::ranges::find(_CarrierGroups, parent, [](const auto& group) { return group->Parent.data(); });
    if (found == _CarrierGroups.end()) {
        std::erase_if(_CarrierGroups, [](const auto& group) { return !group->Parent && group->Objects.empty(); });
        found = _CarrierGroups.insert(_CarrierGroups.end(), std::make_unique<CarrierGroup>());
        (*found)->Parent = parent;
    }
    CarrierGroup& group = **found;
    group.Objects.push_back(&object);
    object.Group = &group;
    // An object that is hidden is passed by, and so has to be followed again when it shows.
    QObject::connect(object.Item, &QQuickItem::visibleChanged, group.Watch.get(), &CarrierWatch::Move);
    group.Watch->Moved = true;
}

void SceneGraph::Watch(CarrierGroup& group) {
    group.Watch = std::make_unique<CarrierWatch>();
    CarrierWatch* watch = group.Watch.get();
    for (const SceneObject* object : group.Objects)
        QObject::connect(object->Item, &QQuickItem::visibleChanged, watch, &CarrierWatch::Move);
    static const QMetaMethod move = watch->metaObject()->method(watch->metaObject()->indexOfSlot("Move()"));
    const QQuickItem* stage = &Host::Get().Stage();
    // Rows, columns and anchors place items by their x and y; sizes move whatever turns or scales about a centre.
    for (QQuickItem* step = group.Parent; step && step != stage; step = step->parentItem()) {
        for (const auto signal :
             {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged,
              &QQuickItem::scaleChanged, &QQuickItem::rotationChanged, &QQuickItem::opacityChanged})
            QObject::connect(step, signal, watch, &CarrierWatch::Move);
        QObject::connect(step, &QQuickItem::transformOriginChanged, watch, &CarrierWatch::Move);
        QObject::connect(step, &QQuickItem::parentChanged, watch, &CarrierWatch::Reparented);
        QQmlListProperty<QQuickTransform> transforms = step->transform();
        const qsizetype count = transforms.count(&transforms);
        watch->Items.emplace_back(step, count);
        for (qsizetype i = 0; i < count; ++i) {
            QQuickTransform* transform = transforms.at(&transforms, i);
            if (auto* matrix = qobject_cast<MatrixTransform*>(transform)) {
                QObject::connect(matrix, &MatrixTransform::Changed, watch, &CarrierWatch::Move);
                continue;
            }
            // Those of templates, such as a scale or a turn, tell of each of their properties.
            const QMetaObject* kind = transform->metaObject();
            for (int property = 0; property < kind->propertyCount(); ++property)
                if (const QMetaProperty each = kind->property(property); each.hasNotifySignal())
                    QObject::connect(transform, each.notifySignal(), watch, move);
        }
    }
    watch->Regather = false;
}

void SceneGraph::DropCarrier(SceneObject& object) {
    if (!object.Carrier)
        return;
    FollowParent(object, nullptr);
    std::erase(_Lifted, &object);
    delete std::exchange(object.Carrier, nullptr);
}

void SceneGraph::SyncCarriers() {
    // Only the groups whose parent may have moved or faded since they were last followed are worked out again, each
    // parent's place and opacity once for all its objects.
    if (std::exchange(_TransformsAdded, MatrixTransform::Added) != MatrixTransform::Added)
        for (const auto& group : _CarrierGroups)
            if (std::ranges::any_of(group->Watch->Items, GainedTransforms))
                group->Watch->Reparented();
    // A carrier that moves moves the objects lifted from within what rides on it, whose groups may have passed
    // already. Each pass settles at least one more level of lifting.
    for (size_t pass = 0; pass <= _CarrierGroups.size(); ++pass) {
        bool moved = false;
        for (const auto& group : _CarrierGroups) {
            // An empty group is gathered again once it has objects.
            if (!group->Watch->Moved || group->Objects.empty())
                continue;
            if (group->Watch->Regather)
                Watch(*group);
            std::optional<std::pair<QTransform, double>> place;
            for (SceneObject* object : group->Objects) {
                if (!object->Item->isVisible() || !group->Parent)
                    continue;
                if (!place)
                    place.emplace(PlaceOf(group->Parent, false), OpacityOf(group->Parent));
                object->CarrierPlace->Set(place->first);
                object->Carrier->setOpacity(place->second);
            }
            // Cleared after the place is worked out, which may move the carrier of an object above the parent.
            group->Watch->Moved = false;
            moved = true;
        }
        if (!moved)
            break;
    }
}

void SceneGraph::SyncCarrier(SceneObject& object, bool layOut) {
    if (!object.TrueParent)
        return;
    // A shown object whose parent nothing has moved or faded since its group was last followed rides where it should,
    // as a card of a hand does while it moves: only what is above the parent is laid out and followed, as it may move
    // the parent.
    const CarrierGroup* group = object.Group;
    if (group && !group->Watch->Moved && _TransformsAdded == MatrixTransform::Added && object.Item->isVisible()) {
        if (layOut)
            PlaceOf(object.TrueParent, layOut, false);
        if (!group->Watch->Moved)
            return;
    }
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

QTransform SceneGraph::PlaceOf(QQuickItem* item, bool layOut, bool mapped) {
    QQuickItem* const stage = &Host::Get().Stage();
    for (QQuickItem* step = item; step && step != stage; step = step->parentItem()) {
        if (layOut)
            step->ensurePolished();
        if (SceneObject* object = Known(step); object && object->Carrier) {
            SyncCarrier(*object, layOut);
            break;
        }
    }
    return item == stage || !mapped ? QTransform() : item->itemTransform(stage, nullptr);
}

} // namespace spades

#include "engine/qt/scene_graph.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/display.h"
#include "engine/qt/host.h"
#include "engine/qt/plate_item.h"
#include "engine/qt/sprite_item.h"
#include "engine/scene.h"
#include "engine/world.h"

#include <QQmlComponent>

namespace spades {
namespace {

// The kinds of item that only draw: plain items, pictures, plates, texts and rectangles. Other kinds may take input,
// or make children of their own later, as a list makes its rows.
bool OnlyDraws(const QQuickItem* item) {
    if (item->acceptedMouseButtons() != Qt::NoButton || item->acceptHoverEvents())
        return false;
    static const QByteArray drawing[] = {QQuickItem::staticMetaObject.className(),
                                         SpriteItem::staticMetaObject.className(),
                                         PlateItem::staticMetaObject.className(), "QQuickText", "QQuickRectangle"};
    // A template's own types are made by QML on top of one of Qt's or ours.
    const QMetaObject* kind = item->metaObject();
    while (kind->superClass() && (strstr(kind->className(), "_QMLTYPE_") || strstr(kind->className(), "_QML_")))
        kind = kind->superClass();
    if (std::ranges::find(drawing, QByteArrayView(kind->className())) == std::end(drawing))
        return false;
    // A flickable's content gets its children from Qt, as they scroll into sight.
    const QQuickItem* parent = item->parentItem();
    if (parent && parent->inherits("QQuickFlickable"))
        return false;
    // Pointer handlers are the item's QObject children.
    return std::ranges::none_of(item->children(),
                                [](const QObject* child) { return child->inherits("QQuickPointerHandler"); });
}

// Qt looks for what a press reaches in every shown and enabled item, mapping the point into each; most of the items
// of a table only draw. The topmost of those that only draw, with all below them, are disabled, which Qt skips along
// with everything below. Returns whether the item only draws, with all below it, for its parent to disable.
bool Quieten(QQuickItem* item) {
    const QList<QQuickItem*> children = item->childItems();
    QVarLengthArray<bool, 16> quiet;
    for (QQuickItem* child : children)
        quiet.push_back(Quieten(child));
    if (std::ranges::all_of(quiet, std::identity()) && OnlyDraws(item))
        return true;
    for (qsizetype i = 0; i < children.size(); ++i)
        if (quiet[i])
            children[i]->setEnabled(false);
    return false;
}

} // namespace

void SceneGraph::Admit(QQuickItem* parent) {
    for (QQuickItem* item = parent; item && !item->isEnabled(); item = item->parentItem())
        item->setEnabled(true);
}

Node SceneGraph::Root() {
    return NodeOf(&Host::Get().Stage());
}

SceneObject* SceneGraph::Known(QQuickItem* item) const {
    const auto found = _Objects.find(item);
    return found == _Objects.end() ? nullptr : found->second.get();
}

Node SceneGraph::NodeOf(QQuickItem* item) {
    if (!item)
        return {};
    std::shared_ptr<SceneObject>& object = _Objects[item];
    if (!object) {
        object = std::make_shared<SceneObject>();
        object->Item = item;
        // Qt destroys some items by itself, such as those of a Repeater whose model changes.
        QObject::connect(item, &QObject::destroyed, &_Receiver, [this, item] { Forget(item); });
    }
    return Node(object);
}

void SceneGraph::Forget(QQuickItem* item) {
    const auto entry = _Objects.extract(item);
    if (entry.empty())
        return;
    DropCarrier(*entry.mapped());
    entry.mapped()->Item = nullptr;
    EndComponents({Node(entry.mapped())});
}

Node SceneGraph::CreateEmpty(const QString& name, const Node& parent) {
    Admit(ItemOf(parent));
    auto* item = new FillerItem(ItemOf(parent));
    item->setObjectName(name);
    return NodeOf(item);
}

Node SceneGraph::Instantiate(QQmlComponent& component, QQmlContext* context, const QString& templateName,
                             const Node& parent, const std::function<void(QQuickItem&)>& made) {
    QQuickItem* parentItem = ItemOf(parent ? parent : Scene().ActiveRoot());
    QObject* object =
        component.isReady() ? component.beginCreate(context ? context : Host::Get().RootContext()) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) {
        Admit(parentItem);
        item->setParent(parentItem);
        item->setParentItem(parentItem);
        if (made)
            TryOrLog([&] { made(*item); });
    }
    if (object)
        component.completeCreate();
    if (!item) {
        delete object;
        throw Error(Format("Template \"{0}\" cannot be made: {1}", templateName.toStdString(),
                           component.errorString().trimmed().toStdString()));
    }

    if (Quieten(item))
        item->setEnabled(false);
    Node node = NodeOf(item);
    node.Object()->TemplateName = templateName;
    if (item->objectName().isEmpty())
        item->setObjectName(templateName);
    Scene().OnInstantiated.Raise(node);
    return node;
}

QQuickItem* SceneGraph::ParentOf(QQuickItem* item) const {
    if (item == &Host::Get().Stage())
        return nullptr;
    const SceneObject* object = Known(item);
    return object ? object->Parent() : item->parentItem();
}

QList<QQuickItem*> SceneGraph::ChildrenOf(QQuickItem* item) const {
    const bool stage = item == &Host::Get().Stage();
    QList<QQuickItem*> children = stage ? Host::Get().Stage().ChildrenAsGathered() : item->childItems();
    if (stage)
        for (const SceneObject* lifted : _Lifted)
            children.removeOne(lifted->Carrier);
    const SceneObject* object = Known(item);
    return object && !object->LiftedChildren.empty() ? children + object->LiftedChildren : children;
}

QList<QQuickItem*> SceneGraph::Subtree(QQuickItem* item) const {
    QList<QQuickItem*> all;
    for (QList<QQuickItem*> stack{item}; !stack.empty();) {
        all += stack.takeLast();
        const QList<QQuickItem*> children = ChildrenOf(all.last());
        std::ranges::reverse_copy(children, std::back_inserter(stack));
    }
    return all;
}

void SceneGraph::Reparent(SceneObject& object, QQuickItem* parent) {
    object.Item->setParent(parent);
    if (object.Carrier) {
        FollowParent(object, parent);
    } else {
        Admit(parent);
        object.Item->setParentItem(parent);
    }
}

bool SceneGraph::AcceptsInput(QQuickItem* item) const {
    for (; item; item = ParentOf(item))
        if (const SceneObject* object = Known(item); object && !object->InputEnabled)
            return false;
    return true;
}

QString SceneGraph::TemplateNameOf(QQuickItem* item) const {
    for (; item; item = ParentOf(item))
        if (const SceneObject* object = Known(item); object && !object->TemplateName.isEmpty())
            return object->TemplateName;
    return {};
}

void SceneGraph::Destroy(Node node) {
    if (!node || node.Object()->Dying)
        return;
    // A destroy hook may move objects out of the doomed one, or add some to it, so look again after the hooks.
    for (bool hooksRan = true; hooksRan;) {
        std::vector<Node> withComponents;
        for (QQuickItem* item : Subtree(ItemOf(node)))
            if (const SceneObject* object = Known(item); object && !object->Components.empty())
                withComponents.push_back(NodeOf(item));
        hooksRan = !withComponents.empty();
        node.Object()->Dying = true;
        EndComponents(withComponents);
    }
    // Qt's ownership does not always follow the visual tree, so whatever outlives its parent is deleted by itself.
    std::vector<QPointer<QQuickItem>> placed;
    for (QQuickItem* item : Subtree(ItemOf(node)))
        if (const SceneObject* object = Known(item); object && object->Carrier)
            placed.emplace_back(item);
    delete ItemOf(node);
    for (const QPointer<QQuickItem>& item : placed)
        delete item.data();
}

void SceneGraph::DestroyDoomed() {
    while (!_Doomed.empty())
        for (const Node& node : std::exchange(_Doomed, {}))
            Destroy(node);
}

void SceneGraph::DestroyAll() {
    // Youngest component first, so that a manager outlives whatever was built on it.
    while (!_Components.empty()) {
        const Ref<Component> youngest = _Components.back();
        _Components.pop_back();
        if (youngest)
            EndComponents({youngest->Self()});
    }
    for (const Node& root : Root().Children())
        Destroy(root);
    _Doomed.clear();
}

SceneGraph& Objects() {
    return World::Current().Objects();
}

Vec2 StageToWorld(QPointF point) {
    const Vec2 fromCorner{static_cast<float>(point.x()), static_cast<float>(point.y())};
    const Vec2 offset = (fromCorner - Display::CanvasSize() * 0.5f) * (1 / Display::CanvasUnitsPerWorldUnit());
    return {offset.x, -offset.y};
}

QPointF WorldToStage(Vec2 point) {
    const Vec2 canvas = Vec2{point.x, -point.y} * Display::CanvasUnitsPerWorldUnit() + Display::CanvasSize() * 0.5f;
    return {canvas.x, canvas.y};
}

Error TemplateError(QQuickItem* item, const std::string& complaint) {
    return Error(Format("Template \"{0}\" {1}", Objects().TemplateNameOf(item).toStdString(), complaint));
}

} // namespace spades

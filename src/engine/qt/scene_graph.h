#pragma once

#include "base/error.h"
#include "engine/component.h"

#include <QMatrix4x4>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <functional>
#include <unordered_map>

class QQmlComponent;
class QQmlContext;

namespace spades {

// Any affine transform on an item, which owns it.
class MatrixTransform : public QQuickTransform {
public:
    explicit MatrixTransform(QQuickItem* item) : QQuickTransform(item) { appendToItem(item); }

    const QTransform& Get() const { return _Transform; }
    void Set(const QTransform& transform);
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_Transform); }

private:
    QTransform _Transform;
};

// What the engine knows about an item that code has taken a handle to. Qt's parents own the items.
struct SceneObject {
    QQuickItem* Item = nullptr;
    QString TemplateName;
    std::vector<std::unique_ptr<Component>> Components;
    MatrixTransform* Stretch = nullptr;
    bool InputEnabled = true;
    bool Dying = false;

    // Qt orders siblings only. An object with a sorting order is therefore moved onto a carrier at the root, which
    // copies the size, place, opacity and visibility of the object's true parent.
    QQuickItem* Carrier = nullptr;
    MatrixTransform* CarrierPlace = nullptr;
    QPointer<QQuickItem> TrueParent;
    QPointer<QQuickItem> NextSibling;
    QList<QQuickItem*> LiftedChildren;

    // The properties that code has read or written, as looked up the first time: looking up by name is most of what a
    // tween's write costs.
    struct Property {
        QByteArray Name;
        int Index = -1;
        std::optional<QQmlProperty> Written;
    };
    std::vector<Property> Properties;

    QQuickItem* Parent() const { return Carrier && TrueParent ? TrueParent.data() : Item->parentItem(); }
};

// The scene objects of a world: their true hierarchy, their components' hooks and their global sorting.
class SceneGraph {
public:
    Node Root();
    Node NodeOf(QQuickItem* item);
    Node CreateEmpty(const QString& name, const Node& parent);
    // `made`, where given, sees the items before they are completed: before bindings and anchors, but with the values
    // that the template writes out.
    Node Instantiate(QQmlComponent& component, QQmlContext* context, const QString& templateName, const Node& parent,
                     const std::function<void(QQuickItem&)>& made = {});

    QQuickItem* ParentOf(QQuickItem* item) const;
    QList<QQuickItem*> ChildrenOf(QQuickItem* item) const;
    // The item and all below it, parents first.
    QList<QQuickItem*> Subtree(QQuickItem* item) const;
    void Reparent(SceneObject& object, QQuickItem* parent);
    bool AcceptsInput(QQuickItem* item) const;
    QString TemplateNameOf(QQuickItem* item) const;

    void Doom(const Node& node) { _Doomed.push_back(node); }
    void Destroy(Node node);
    void DestroyDoomed();
    void DestroyAll();

    // In scene_graph_components.cpp.
    void BeginConstruction(const Node& node);
    void EndConstruction() { _UnderConstruction.pop_back(); }
    const Node& UnderConstruction() const;
    Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
    void RefreshLiveness(Component& component);
    void StartNewComponents();
    void Update();
    void LateUpdate();
    void Broadcast(const std::function<void(Component&)>& hook);
    // Some component is yet to start, or asks to be called every frame.
    bool WantsFrame() const;
    // Some component has been seen to ask to be called every frame, as what it shows may move in each.
    bool UpdatesEveryFrame() const;

    // In scene_graph_sorting.cpp.
    void Lift(SceneObject& object, int order);
    void Lower(SceneObject& object);
    void SyncCarriers();
    // From the item's coordinates to the stage's, with rows, columns and carriers brought up to date on the way.
    QTransform ToStage(QQuickItem* item);

private:
    SceneObject* Known(QQuickItem* item) const;
    void Forget(QQuickItem* item);
    // Enables an item that is to get a child, and the items above it that were disabled as only drawing: the child
    // may take input.
    static void Admit(QQuickItem* parent);
    void EndComponents(const std::vector<Node>& nodes);
    void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted);
    void FollowParent(SceneObject& object, QQuickItem* parent);
    void DropCarrier(SceneObject& object);
    void SyncCarrier(SceneObject& object, bool layOut);
    QTransform PlaceOf(QQuickItem* item, bool layOut);
    // The item's own opacity, times its ancestors'.
    static double OpacityOf(const QQuickItem* item);
    // Whether a component asks for every frame, of the first that many updating and all those updating late.
    bool AsksEveryFrame(size_t updating) const;

    std::unordered_map<QQuickItem*, std::shared_ptr<SceneObject>> _Objects;
    std::vector<SceneObject*> _Lifted;
    std::vector<Node> _Doomed;
    std::vector<Node> _UnderConstruction;
    std::vector<Ref<Component>> _Components;
    std::vector<Ref<Component>> _Unstarted;
    std::vector<Ref<Component>> _Updating;
    // How many of the first in _Updating have shown they have an Update: those started since come after them.
    size_t _UpdatingKnown = 0;
    std::vector<Ref<Component>> _LateUpdating;
    // The receiver of the items' signals, so that they fall silent with the world.
    QObject _Receiver;
};

SceneGraph& Objects();

inline QQuickItem* ItemOf(const Node& node) {
    return node.Object() ? node.Object()->Item : nullptr;
}

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Vec2 StageToWorld(QPointF point);
QPointF WorldToStage(Vec2 point);

// "Template "UIBidScreen" " followed by the complaint.
Error TemplateError(QQuickItem* item, const std::string& complaint);

} // namespace spades

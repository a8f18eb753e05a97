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
    Q_OBJECT

public:
    // A carrier's own place is made with its carrier, before anything can be watching the carrier's transforms.
    enum class Kind { Added, OfNewCarrier };

    explicit MatrixTransform(QQuickItem* item, Kind kind = Kind::Added) : QQuickTransform(item) {
        appendToItem(item);
        if (kind == Kind::Added)
            ++Added;
    }

    const QTransform& Get() const { return _Transform; }
    void Set(const QTransform& transform);
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_Transform); }

    // How many have been added to items that may already be watched: Qt tells of no change to an item's transforms.
    static inline int Added = 0;

Q_SIGNALS:
    void Changed();

private:
    QTransform _Transform;
};

// Tells the carriers of one true parent's lifted objects that the parent may have moved or faded: the signals of the
// parent and of every item above it are connected to it, and go with it.
class CarrierWatch : public QObject {
    Q_OBJECT

public:
    bool Moved = true;
    // An item above the parent has a new parent, so the items to watch are to be gathered again.
    bool Regather = true;
    // The items watched, each with how many transforms it had.
    std::vector<std::pair<QPointer<QQuickItem>, qsizetype>> Items;

    Q_SLOT void Move() { Moved = true; }
    Q_SLOT void Reparented() { Moved = Regather = true; }
};

struct CarrierGroup;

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
    CarrierGroup* Group = nullptr;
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

// The lifted objects that share a true parent, as the cards of a hand do, and what tells when their carriers are to
// follow it again. A group outlives its objects while its parent lives, as a hand's does between rounds, so that the
// watch is not made again for each card that comes back.
struct CarrierGroup {
    QPointer<QQuickItem> Parent;
    std::vector<SceneObject*> Objects;
    std::unique_ptr<CarrierWatch> Watch = std::make_unique<CarrierWatch>();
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
    // Connects the group's watch to all that moves or fades its parent, and to its objects' being shown.
    static void Watch(CarrierGroup& group);
    void SyncCarrier(SceneObject& object, bool layOut);
    // Without `mapped`, only lays out and follows what is above the item, and answers nothing.
    QTransform PlaceOf(QQuickItem* item, bool layOut, bool mapped = true);
    // The item's own opacity, times its ancestors'.
    static double OpacityOf(const QQuickItem* item);
    // Whether a component asks for every frame, of the first that many updating and all those updating late.
    bool AsksEveryFrame(size_t updating) const;

    std::unordered_map<QQuickItem*, std::shared_ptr<SceneObject>> _Objects;
    std::vector<SceneObject*> _Lifted;
    std::vector<std::unique_ptr<CarrierGroup>> _CarrierGroups;
    int _TransformsAdded = 0;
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

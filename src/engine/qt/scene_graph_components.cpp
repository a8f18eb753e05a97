/*
 * Takes components from construction through waking, starting and updating to their end. Going
 * live for the first time queues a component for Start, which in turn enters it in both update
 * lists; a pass over a list then drops those that are gone or no longer want the hook. The lists
 * hold references that are tested before use, so a component may end while it is still listed.
 */
#include "base/log.h"
#include "engine/qt/scene_graph.h"

// The life of components: every hook is called from here.
namespace spades {

// Kept as a stack, so that a component added while another is being made sees its own node, and
// the outer one is current again afterwards.
void SceneGraph::BeginConstruction(const Node& node) {
    if (!node)
        throw Error("A component cannot be added to an object that is gone");
    _UnderConstruction.push_back(node);
}

const Node& SceneGraph::UnderConstruction() const {
    if (_UnderConstruction.empty())
        throw Error("Components are made with Node::Add");
    return _UnderConstruction.back();
}

Component& SceneGraph::Attach(SceneObject& object, std::unique_ptr<Component> made) {
    Component& component = *object.Components.emplace_back(std::move(made));
    // Dead references are swept only when the list would have to grow. The sweep keeps the order,
    // on which DestroyAll relies to end the youngest first.
    if (_Components.size() == _Components.capacity())
        std::erase_if(_Components, [](const Ref<Component>& old) { return !old; });
    _Components.emplace_back(component);
    component.Awake();
    QObject::connect(object.Item, &QQuickItem::visibleChanged, &_Receiver,
                     component.Guard([this, &component](auto&&...) { RefreshLiveness(component); }));
    RefreshLiveness(component);
    return component;
}

void SceneGraph::RefreshLiveness(Component& component) {
    const bool live = component._Enabled && component._Self.IsActive();
    if (std::exchange(component._Live, live) == live)
        return;
    // A component shown, hidden and shown again before its start is queued twice; the exchange of
    // _Started in StartNewComponents lets only one through.
    if (live && !component._Started)
        _Unstarted.emplace_back(component);
    TryOrLog([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void SceneGraph::StartNewComponents() {
    while (!_Unstarted.empty()) {
        // The queue is taken whole, so that components queued by a Start go into a fresh one, for
        // the next turn of the outer loop.
        for (const Ref<Component>& component : std::exchange(_Unstarted, {})) {
            if (!component || !component->_Live || std::exchange(component->_Started, true))
                continue;
            _Updating.push_back(component);
            _LateUpdating.push_back(component);
            TryOrLog([&] { component->Start(); });
        }
    }
}

void SceneGraph::Update() {
    RunHook(_Updating, &Component::Update, &Component::_WantsUpdate);
    _UpdatingKnown = _Updating.size();
}

void SceneGraph::LateUpdate() {
    // What this frame's routines made starts before it is first drawn.
    StartNewComponents();
    RunHook(_LateUpdating, &Component::LateUpdate, &Component::_WantsLateUpdate);
}

void SceneGraph::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted) {
    for (size_t i = 0; i < list.size(); ++i)
        if (Component* component = list[i].Get(); component && component->_Live)
            TryOrLog([&] { (component->*hook)(); });
    // Hidden components that still want the hook stay listed: being started already, they would
    // not be entered again when shown.
    std::erase_if(list, [&](const Ref<Component>& component) { return !component || !(*component.*wanted); });
}

bool SceneGraph::WantsFrame() const {
    return std::ranges::any_of(_Unstarted,
                               [](const Ref<Component>& component) { return component && component->_Live; }) ||
           AsksEveryFrame(_Updating.size());
}

bool SceneGraph::UpdatesEveryFrame() const {
    // If Update leaves 5 components and 2 more start, this looks at the first 5, while WantsFrame
    // looks at all 7.
    return AsksEveryFrame(std::min(_UpdatingKnown, _Updating.size()));
}

bool SceneGraph::AsksEveryFrame(size_t updating) const {
    const auto wakes = [](const Ref<Component>& component) {
        return component && component->_Live && component->_UpdateWakes;
    };
    return std::ranges::any_of(_Updating.begin(), _Updating.begin() + updating, wakes) ||
           std::ranges::any_of(_LateUpdating,
                               [](const Ref<Component>& component) { return component && component->_Live; });
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& hook) {
    // Goes over a copy, since a hook may attach components and so grow or sweep the list.
    for (const Ref<Component>& component : std::vector(_Components))
        if (component)
            TryOrLog([&] { hook(*component); });
}

void SceneGraph::EndComponents(const std::vector<Node>& nodes) {
    // Every hook runs before any component is deleted, since components of one template refer to each other.
    std::vector<std::unique_ptr<Component>> ending;
    for (const Node& node : nodes)
        for (auto& component : std::exchange(node.Object()->Components, {}))
            ending.push_back(std::move(component));
    for (const auto& component : ending) {
        // Disabled first, so that a live component gets OnDisable before OnDestroy.
        component->_Enabled = false;
        RefreshLiveness(*component);
        TryOrLog([&] { component->OnDestroy(); });
    }
    for (const auto& component : ending)
        component->EndLife();
    for (auto& component : ending)
        component.reset();
}

} // namespace spades

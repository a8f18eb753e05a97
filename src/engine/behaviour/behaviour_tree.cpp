/*
 * Turns a graph into a tree of nodes once, then runs it in steps of time. Step hands its seconds
 * to Tick, which descends from the root; waits spend that time and pass on what is left. A node
 * that is being entered starts afresh, otherwise it resumes from its own CurrentChild or Waited.
 */
#include "engine/behaviour/behaviour_tree.h"

#include <algorithm>
#include <utility>

namespace spades {
namespace {

using enum EBehaviourStatus;

bool HasFittingChildren(const BehaviourGraph& graph) {
    switch (graph.Type) {
    case EBehaviourNode::Sequence:
    case EBehaviourNode::Selector:
        return !graph.Children.empty();
    case EBehaviourNode::Inverter:
        return graph.Children.size() == 1;
    case EBehaviourNode::Leaf:
    case EBehaviourNode::Wait:
        return graph.Children.empty();
    }
    return false;
}

} // namespace

// The blackboard is declared before the root, so it already exists when Build asks it for slots.
BehaviourTree::BehaviourTree(const BehaviourGraph& graph, const BehaviourLeaves& leaves)
    : _Root(Build(graph, leaves)) {}

BehaviourTree::Node BehaviourTree::Build(const BehaviourGraph& graph, const BehaviourLeaves& leaves) {
    if (!HasFittingChildren(graph))
        throw Error("[BehaviourTree] Wrong number of children under " + ToString(graph.Type) + " " + graph.Name);
    Node node{graph.Type};
    if (graph.Type == EBehaviourNode::Leaf) {
        const auto leaf = leaves.find(graph.Name);
        if (leaf == leaves.end())
            throw Error("[BehaviourTree] Unknown leaf " + graph.Name);
        node.Leaf = leaf->second;
    }
    for (const auto& [parameter, variable] : graph.Bind)
        node.Bindings.push_back({parameter, _Blackboard.SlotOf(variable)});
    for (const BehaviourGraph& child : graph.Children)
        node.Children.push_back(Build(child, leaves));
    return node;
}

void BehaviourTree::Restart() {
    _Status = Running;
    _AtRoot = true;
}

EBehaviourStatus BehaviourTree::Step(float seconds) {
    if (IsRunning()) {
        _TimeLeft = seconds;
        // Stopped first, so that a leaf that throws is not run again on every frame.
        Stop();
        _Status = Tick(_Root, std::exchange(_AtRoot, false));
    }
    return _Status;
}

EBehaviourStatus BehaviourTree::Tick(Node& node, bool entering) {
    switch (node.Type) {
    case EBehaviourNode::Leaf:
        return node.Leaf(NodeParameters(node.Bindings, _Blackboard)) ? Success : Failure;
    case EBehaviourNode::Sequence:
        return TickChildren(node, entering, Success);
    case EBehaviourNode::Selector:
        return TickChildren(node, entering, Failure);
    case EBehaviourNode::Inverter: {
        const EBehaviourStatus status = Tick(node.Children.front(), entering);
        return status == Running ? Running : status == Success ? Failure : Success;
    }
    case EBehaviourNode::Wait:
        return TickWait(node, entering);
    }
    return Failure;
}

EBehaviourStatus BehaviourTree::TickChildren(Node& node, bool entering, EBehaviourStatus goOnAfter) {
    if (entering)
        node.CurrentChild = 0;
    // The first child ticked takes the caller's flag, as it may be resuming; those after it are
    // begun anew. Running also differs from goOnAfter, so it leaves the loop with CurrentChild
    // kept for the next step.
    for (; node.CurrentChild < node.Children.size(); ++node.CurrentChild, entering = true)
        if (const EBehaviourStatus status = Tick(node.Children[node.CurrentChild], entering); status != goOnAfter)
            return status;
    return goOnAfter;
}

EBehaviourStatus BehaviourTree::TickWait(Node& node, bool entering) {
    node.Waited = (entering ? 0 : node.Waited) + _TimeLeft;
    // Read on every tick, so a changed variable alters a wait under way. A value not stored as a
    // float gives 0, which ends the wait at once.
    const float duration = NodeParameters(node.Bindings, _Blackboard).Get("Seconds", 0.0f);
    if (node.Waited < duration)
        return Running;
    // With a duration of 1 and steps of 0.75, the second step reaches 1.5 and leaves 0.5 for what
    // follows. A negative duration counts as zero, or more time would be left than was given.
    _TimeLeft = node.Waited - std::max(duration, 0.0f);
    return Success;
}

} // namespace spades

#pragma once

#include "engine/behaviour/behaviour_graph.h"
#include "engine/behaviour/blackboard.h"

#include <functional>

namespace spades {

enum class EBehaviourStatus { Running, Success, Failure };

// A node's parameters, each read from the blackboard variable that the graph binds it to.
class NodeParameters {
public:
    struct Binding {
        std::string Parameter;
        int Slot;
    };

    NodeParameters(const std::vector<Binding>& bindings, const Blackboard& blackboard)
        : _Bindings(bindings), _Blackboard(blackboard) {}

    template <class T>
    T Get(std::string_view parameter, T fallback) const {
        for (const Binding& binding : _Bindings)
            if (binding.Parameter == parameter)
                return _Blackboard.GetAt(binding.Slot, fallback);
        return fallback;
    }

private:
    const std::vector<Binding>& _Bindings;
    const Blackboard& _Blackboard;
};

// A condition answers its question and an action says whether it succeeded, both within the call. A leaf must not
// restart or step the tree that is running it.
using BehaviourLeaf = std::function<bool(const NodeParameters&)>;
using BehaviourLeaves = std::map<std::string, BehaviourLeaf, std::less<>>;

// Runs one graph. It has no clock of its own: each Step goes as far as the time it is given allows, and the next one
// carries on from the wait it stopped at, without asking the earlier conditions again.
class BehaviourTree {
public:
    // Throws when the graph names a leaf that is not given, or a node has the wrong number of children.
    BehaviourTree(const BehaviourGraph& graph, const BehaviourLeaves& leaves);

    Blackboard& Variables() { return _Blackboard; }
    const Blackboard& Variables() const { return _Blackboard; }

    // Abandons any run in progress; the next Step begins at the root.
    void Restart();
    void Stop() { _Status = EBehaviourStatus::Failure; }
    bool IsRunning() const { return _Status == EBehaviourStatus::Running; }

    // A tree that is not running stays as it ended.
    EBehaviourStatus Step(float seconds);

private:
    struct Node {
        EBehaviourNode Type;
        BehaviourLeaf Leaf;
        std::vector<NodeParameters::Binding> Bindings;
        std::vector<Node> Children;
        size_t CurrentChild = 0;
        float Waited = 0;
    };

    Node Build(const BehaviourGraph& graph, const BehaviourLeaves& leaves);
    EBehaviourStatus Tick(Node& node, bool entering);
    EBehaviourStatus TickChildren(Node& node, bool entering, EBehaviourStatus goOnAfter);
    EBehaviourStatus TickWait(Node& node, bool entering);

    Blackboard _Blackboard;
    Node _Root;
    EBehaviourStatus _Status = EBehaviourStatus::Failure;
    bool _AtRoot = false;
    float _TimeLeft = 0;
};

} // namespace spades

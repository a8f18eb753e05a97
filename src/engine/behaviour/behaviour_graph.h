#pragma once

#include "base/record.h"

namespace spades {

// Sequence: runs its children until one fails.       Selector: runs its children until one succeeds.
// Inverter: turns its one child's result round.      Wait: succeeds after its parameter "Seconds".
// Leaf: a condition or action of the tree's owner.
SPADES_ENUM(EBehaviourNode, Leaf, Sequence, Selector, Inverter, Wait);

// A behaviour tree as a data asset: a node with all that hangs below it.
struct BehaviourGraph {
    EBehaviourNode Type = EBehaviourNode::Leaf;
    std::string Name;                        // which leaf; on other nodes only a label for the reader
    std::map<std::string, std::string> Bind; // from parameter to blackboard variable
    std::vector<BehaviourGraph> Children;

    SPADES_RECORD(Type, Name, Bind, Children)
};

} // namespace spades

/*
 * Finds variables by a linear search over their names and appends new ones at the end; nothing is
 * removed, so slots stay valid.
 */
#include "engine/behaviour/blackboard.h"

namespace spades {

int Blackboard::Find(std::string_view name) const {
    for (int slot = 0; slot < std::ssize(_Variables); ++slot)
        if (_Variables[slot].Name == name)
            return slot;
    return NoSlot;
}

int Blackboard::SlotOf(std::string_view name) {
    if (const int slot = Find(name); slot != NoSlot)
        return slot;
    _Variables.push_back({std::string(name), {}});
    return static_cast<int>(_Variables.size()) - 1;
}

} // namespace spades

/*
 * Formats a goal's id, type and progress as one line, leaving its parameters out.
 */
#include "progression/goals/goal_data.h"

#include "base/text.h"

namespace spades {

std::string GoalData::ToString() const {
    return Format("Id: {0} Type: {1} CurrentCount: {2} RequiredCount: {3} Collected: {4}", Id, Type, CurrentCount,
                  RequiredCount, Collected);
}

} // namespace spades

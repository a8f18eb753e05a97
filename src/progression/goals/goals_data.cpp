/*
 * Readies the stored goals after loading and clears them for a new day.
 */
#include "progression/goals/goals_data.h"

namespace spades {

void GoalsData::Initialize(int version, DateTime now) {
    constexpr int daysOverdue = 10;
    if (!_Initialized)
        _ReportedToAdjust = false;
    _Initialized = true;
    // Backdating by ten days makes the manager's date check find new goals due.
    if (version != _CurrentVersion)
        BeginDay(now.AddDays(-daysOverdue));
    _CurrentVersion = version;
    Save();
}

void GoalsData::BeginDay(DateTime now) {
    _Goals.clear();
    _CurrentTimeStamp = now.ToBinary();
    _CollectedBonus = false;
    _OpenedGoalsToday = false;
    _ReportedToAdjust = false;
}

} // namespace spades

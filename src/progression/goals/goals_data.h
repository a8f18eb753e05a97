#pragma once

#include "base/date_time.h"
#include "foundation/persistence/persistent_data_helper.h"
#include "progression/goals/goal_data.h"

namespace spades {

// The goals file: the day's goals, what has happened on that day, and the count of goals collected since install.
struct GoalsData : PersistentDataHelper<GoalsData> {
    static constexpr std::string_view FileName = "GoalsData";
    static constexpr int GoalsDataVersion = 2;

    std::vector<GoalData> _Goals;
    std::int64_t _CurrentTimeStamp = 0; // when the goals were drawn, in binary date form
    bool _CollectedBonus = false;
    int _TotalCompletedMissions = 0;
    int _CurrentVersion = 0;
    bool _OpenedGoalsToday = false;
    bool _ReportedToAdjust = false;
    bool _Initialized = false;
    std::string _LastCountedTrick; // the game, round and trick that last advanced a goal

    // A file of another version keeps only its total, and is dated so that new goals are due.
    void Initialize(int version, DateTime now);
    // Forgets the goals and flags of the day before.
    void BeginDay(DateTime now);
    DateTime LastTaskDay() const { return DateTime::FromBinary(_CurrentTimeStamp).ToUniversalTime().Date(); }

    SPADES_RECORD(_Goals, _CurrentTimeStamp, _CollectedBonus, _TotalCompletedMissions, _CurrentVersion,
                  _OpenedGoalsToday, _ReportedToAdjust, _Initialized, _LastCountedTrick)
};

} // namespace spades

#pragma once

#include "base/date_time.h"
#include "platform/backend/messages.h"

namespace spades {

inline constexpr int kLeaguePointsOfAWin = 10;

// The rivals of one league in one week, with the points they have gathered by `now`, not yet ranked. They follow from
// the week and the league alone, so nothing about them is stored and a finished week always reads the same. Rivals of
// higher leagues win more often. They carry no avatar: the game picks one for each name and remembers it.
std::vector<LeaguePlayerJSON> SimulateRivals(int count, int league, DateTime weekStart, DateTime now);

// Whether any rival, in whichever league, goes by this name.
bool IsRivalName(std::string_view nickname);

} // namespace spades

#pragma once

#include "platform/backend/messages.h"
#include "progression/leagues/model/league.h"

namespace spades {

// The player's own row has been stored anew.
struct UserDataChangedEvent {};

} // namespace spades

// From the back-end's leaderboards to the league in the record store.
namespace spades::Leaderboard {

// The back-end's names stand one step above ours: its "bronze" is our Beginner. An unknown name gives None.
ELeagueType MapLeagueType(std::string_view name);

// Nothing unless the text is a successful answer with at least one row.
std::optional<LeagueLeaderboardJSON> Read(std::string_view json);

// Makes it the stored league of this week. Names are cleaned as typed ones are, rows that share a name become one, the
// player's own row shows the name stored on this device, and a row without a known avatar is lent one that its name
// keeps for as long as it stays on the board.
void Store(const LeagueLeaderboardJSON& board);

// The stored league, as lines for a developer.
std::string Describe();

// Answers for trying the league's screens without a back-end. `leagueType` is the back-end's name.
std::string Debug_CreateFakeLeagueInfoJSON(const std::string& leagueType);
std::string Debug_CreateFakeLeagueJSON(int year, int week, const std::string& leagueType, int rank, int playerCount,
                                       int promoCount, int demoCount);

} // namespace spades::Leaderboard

#pragma once

#include "platform/backend/messages.h"
#include "services/backend/service_request.h"

namespace spades {

struct RemoteRoundData;

// Every request the game can make. The comments name the record that the answer is read into.
namespace Requests {

// The token chain, which the pipeline runs by itself.
ServiceRequest RegisterDevice(const std::string& deviceID, const std::string& appID, const std::string& appVersion,
                              const std::string& pushToken);                          // InstallationKey
ServiceRequest StartSession(const std::string& locale, const std::string& pushToken); // SessionKey
ServiceRequest LoginUser();                                                           // LoginResult
ServiceRequest RefreshAuthentication(const std::string& refreshToken);                // LoginResult
ServiceRequest SetPushToken(const std::string& pushToken);

// Who the player is. Icons are the server's avatar numbers.
ServiceRequest GetUserInfo(); // UserInfo
ServiceRequest ChangeIcon(int imageID);
ServiceRequest ChangeNickname(const std::string& newNickname); // ChangeNameResponse
ServiceRequest ChangeUserInfo(const std::string& countryCode, int icon);
ServiceRequest VerifyNickname(const std::string& nickname); // VerifyNameResponse
ServiceRequest GetCountryService();                         // NetCountryResponse

// Signs the caller's own record before it becomes the body.
ServiceRequest ReportScoreService(RemoteRoundData& data); // ScoreResponseJSON
ServiceRequest SvGetLeague();                             // LeagueInfoResponseJSON
// This week's without arguments.
ServiceRequest SvGetLeagueLeaderboard(std::optional<int> year = {}, std::optional<int> week = {}); // LeagueResponseJSON
ServiceRequest GetWeeklyBadge(std::vector<std::string> ids); // WeeklyBadgeResponse

ServiceRequest UpdateAdSettings(bool trackPermission, const std::string& acquisitionSource);
ServiceRequest LogAdRequests(std::string json);
ServiceRequest GetOurGames(const std::string& languageCode, const std::string& game); // OurGamesResult

// The request that the offline store kept under this type name; nothing for a name that is unknown.
std::optional<ServiceRequest> Restore(std::string_view typeName, std::string data);

} // namespace Requests

} // namespace spades

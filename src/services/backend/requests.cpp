/*
 * Builds back-end requests as plain values and sends none of them; the caller does that with
 * SendRequest. Small helpers fix the method, the tokens and the time-out, and what they leave out
 * keeps the defaults of ServiceRequest: a POST with the session and user tokens. Bodies are
 * records turned into JSON at the time of the call, so later changes to a record do not reach its
 * request. Restore goes the other way for the offline store and rebuilds a request from its type
 * name and its body.
 */
#include "services/backend/requests.h"

#include "base/text.h"
#include "engine/display.h"
#include "engine/world.h"
#include "game/model/remote_round_data.h"
#include "platform/device.h"
#include "platform/digests.h"

namespace spades::Requests {
namespace {

constexpr int kAuthTimeout = 30000;
// Stored with an offline request and compared in Restore. Entries saved under another name could
// no longer be rebuilt if this text changed.
constexpr const char* kLogAdRequestsType = "Spades.Services.LogAdRequests";

ServiceRequest Get(std::string path, TokenType tokens = kSessionAndUser) {
    return {.Method = HttpMethod::GET, .Path = std::move(path), .Tokens = tokens};
}

ServiceRequest Post(std::string path, std::string json = {}) {
    return {.Path = std::move(path), .DataJson = std::move(json)};
}

ServiceRequest PostToProject(std::string path, std::string json) {
    return {.Path = std::move(path), .ProjectDependent = true, .DataJson = std::move(json)};
}

// The device's own requests are given more patience than the user's.
ServiceRequest PostAuth(std::string path, TokenType tokens, std::string json) {
    // Waits 30000 ms instead of the default 5000 and tolerates one failed attempt to obtain the
    // tokens. The named fields have to stay in the order in which ServiceRequest declares them.
    return {.Path = std::move(path),
            .Tokens = tokens,
            .Timeout = kAuthTimeout,
            .MaximumTimeoutRetries = 1,
            .DataJson = std::move(json)};
}

} // namespace

ServiceRequest RegisterDevice(const std::string& deviceID, const std::string& appID, const std::string& appVersion,
                              const std::string& pushToken) {
    const RegisterDeviceData data{
        .app_version = appVersion, .device_udid = deviceID, .app_id = appID, .push_token = pushToken};
    // Asks for no token because this is the start of the chain: the device token that StartSession
    // needs does not exist yet.
    return PostAuth("/auth/registerdevice/", TokenType::NONE, ToJson(data));
}

ServiceRequest StartSession(const std::string& locale, const std::string& pushToken) {
    const SystemInfo& system = World::Get<Device>().System();
    // The screen size goes out as text without its fraction, so a width of 1170.5 becomes "1170".
    const StartSessionData data{.device_model = system.Model,
                                .device_vendor = system.GraphicsVendor,
                                .screen_width = std::to_string(static_cast<int>(Display::Size().x)),
                                .os_version = system.OperatingSystem,
                                .locale = locale,
                                .screen_height = std::to_string(static_cast<int>(Display::Size().y)),
                                .os_name = system.OperatingSystem,
                                .push_token = pushToken};
    return PostAuth("/auth/startsession/", TokenType::DEVICE, ToJson(data));
}

ServiceRequest LoginUser() {
    return Get("/users/getanon", TokenType::SESSION);
}

ServiceRequest RefreshAuthentication(const std::string& refreshToken) {
    return Post("/users/refreshauth", ToJson(RefreshTokenData{refreshToken}));
}

ServiceRequest SetPushToken(const std::string& pushToken) {
    return PostAuth("/auth/settoken/", TokenType::SESSION, ToJson(PushTokenData{pushToken}));
}

ServiceRequest GetUserInfo() {
    return Post("/users/getinfo");
}

ServiceRequest ChangeIcon(int imageID) {
    return Post("/users/changeicon", ToJson(IconData{imageID}));
}

ServiceRequest ChangeNickname(const std::string& newNickname) {
    return Post("/users/changenickname", ToJson(NicknameData{newNickname}));
}

ServiceRequest ChangeUserInfo(const std::string& countryCode, int icon) {
    return Post("/users/changeinfo", ToJson(ChangeInfoData{countryCode, icon}));
}

ServiceRequest VerifyNickname(const std::string& nickname) {
    // Empty headers are not the same as no headers: a value that is set, even to an empty list,
    // keeps the standard headers off this request. Leaving the field out would bring them back.
    return {.Path = "/users/verifynickname",
            .Tokens = TokenType::SESSION,
            .DataJson = ToJson(NicknameData{nickname}),
            .Headers = HttpHeaders()};
}

ServiceRequest GetCountryService() {
    return Get("/get-country/", TokenType::NONE);
}

ServiceRequest ReportScoreService(RemoteRoundData& data) {
    // The integrity value is worked out from both scores, the mode and the seed, so these must be
    // final before the call. The results are written into the caller's record, and it has to
    // happen before ToJson copies the record into the body.
    data.registerid = RoundIntegrityValue(data.team1_points, data.team2_points, data.game_mode, data.seed);
    data.platform = 0;
    data.is_debug = false;
    return Post("/game/spades/log/score", ToJson(data));
}

ServiceRequest SvGetLeague() {
    return Get("/game/spades/get/user/league");
}

ServiceRequest SvGetLeagueLeaderboard(std::optional<int> year, std::optional<int> week) {
    std::vector<std::string> parameters;
    // Tests whether a value was given, not whether it is zero. Year 2024 and week 7 give
    // "?year=2024&week=7", week 7 alone gives "?week=7", and neither leaves the path without a
    // question mark.
    if (year)
        parameters.push_back(Format("year={0}", *year));
    if (week)
        parameters.push_back(Format("week={0}", *week));
    return Get("/game/spades/get/user/leaderboard" + (parameters.empty() ? "" : "?" + Join(parameters, "&")));
}

ServiceRequest GetWeeklyBadge(std::vector<std::string> ids) {
    return PostToProject("/game/{0}/get/weeklyimages", ToJson(WeeklyBadgeData{std::move(ids)}));
}

ServiceRequest UpdateAdSettings(bool trackPermission, const std::string& acquisitionSource) {
    return Post("/auth/settracking/", ToJson(AdSettingsData{trackPermission, acquisitionSource}));
}

ServiceRequest LogAdRequests(std::string json) {
    ServiceRequest request = PostToProject("/game/{0}/log/adrequests", std::move(json));
    // The type name makes the request storable, but with IsNew false a failure is not stored. A
    // caller who wants that has to set the flag on the returned request.
    request.Offline = {.TypeName = kLogAdRequestsType, .IsNew = false};
    return request;
}

ServiceRequest GetOurGames(const std::string& languageCode, const std::string& game) {
    // The name becomes a part of the path, so it is trimmed and then escaped. Language "en" gives
    // the body {"l":"en"}, while an empty code gives an empty string and therefore no body.
    return Post("/game/" + EscapeUrl(Trim(game)) + "/get/moregames",
                languageCode.empty() ? "" : "{\"l\":" + ToJson(languageCode) + "}");
}

std::optional<ServiceRequest> Restore(std::string_view typeName, std::string data) {
    // A type that is to survive offline needs a branch here as well as a type name on its request.
    if (typeName == kLogAdRequestsType)
        return LogAdRequests(std::move(data));
    return std::nullopt;
}

} // namespace spades::Requests

/*
 * Answers the game's back-end requests inside the process, as an HTTP client would. Send plays out
 * the delay and failures that the settings ask for, and Answer then finds the route, checks method
 * and tokens, and calls the handler through a member pointer. Handlers work on _State and return a
 * JSON body, or throw to have the request refused. The state is read once by the constructor and
 * written after a handled request that changed it.
 */
#include "platform/backend/embedded_backend.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/world.h"
#include "platform/backend/simulated_rivals.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/unicode.h"

#include <algorithm>

namespace spades {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorised = 401;
constexpr int kNotFound = 404;
constexpr int kWrongMethod = 405;
constexpr int kConflict = 409;

// Thrown by a handler to end its request with a chosen status, which Answer turns into the
// response.
struct Refusal : Error {
    Refusal(int status, const std::string& reason) : Error(reason), Status(status) {}
    int Status;
};

HttpResponse Refuse(int status, const std::string& reason) {
    // The reason goes through ToJson so that quotes in it are escaped and the body stays readable.
    return HttpResponse::Answer(status, R"({"success":false,"error":)" + ToJson(reason) + "}");
}

// The members of a round's report that the leagues look at.
struct ScoreReport {
    std::string game_id;
    std::int16_t seed = 0, game_mode = 0, league_points = 0, team1_points = 0, team2_points = 0;
    std::string registerid;
    SPADES_RECORD(game_id, seed, game_mode, league_points, team1_points, team2_points, registerid)
};

VerifyNameResponse Verify(const std::string& nickname) {
    // The two faults are reported apart: a rival's name sets exists, and a bad length or a control
    // character fills in the reason. "Al" has 2 characters, so it gets a reason.
    return {.exists = IsRivalName(nickname),
            .reason = MatchesPattern(nickname, R"(^\P{Cc}{3,32}\z)") ? "" : "A nickname has 3 to 32 characters",
            .nickname = nickname};
}

// What follows the origin.
std::string_view TargetOf(std::string_view url) {
    // The search for the path starts after the three characters of "://", so the scheme's own
    // slashes are skipped. An address without a path gives empty text, because the missing
    // position is cut down to the length.
    const size_t scheme = url.find("://");
    return url.substr(std::min(url.find('/', scheme == url.npos ? 0 : scheme + 3), url.size()));
}

} // namespace

struct EmbeddedBackend::Route {
    HttpMethod Method;
    std::string_view Path;
    TokenType Tokens;
    std::string (EmbeddedBackend::*Handler)(const Call&);
};

const EmbeddedBackend::Route* EmbeddedBackend::FindRoute(std::string_view path) {
    using enum HttpMethod;
    using enum TokenType;
    using Self = EmbeddedBackend;
    // Each path has one row and thus one method. A second row for the same path would not be
    // reached, since the search stops at the first.
    static constexpr Route kRoutes[] = {
        {GET, kServerTimePath, NONE, &Self::ServerTime},
        {GET, "/get-country/", NONE, &Self::Country},
        {POST, "/auth/registerdevice/", NONE, &Self::RegisterDevice},
        {POST, "/auth/startsession/", DEVICE, &Self::StartSession},
        {POST, "/auth/settoken/", SESSION, &Self::Accept},
        {POST, "/auth/settracking/", kSessionAndUser, &Self::Accept},
        {GET, "/users/getanon", SESSION, &Self::Login},
        // The user's token comes along, but it has expired: that is why the game asks.
        {POST, "/users/refreshauth", SESSION, &Self::RefreshLogin},
        {POST, "/users/getinfo", kSessionAndUser, &Self::GetInfo},
        {POST, "/users/changeicon", kSessionAndUser, &Self::ChangeIcon},
        {POST, "/users/changeinfo", kSessionAndUser, &Self::ChangeInfo},
        {POST, "/users/verifynickname", SESSION, &Self::VerifyNickname},
        {POST, "/users/changenickname", kSessionAndUser, &Self::ChangeNickname},
        {POST, "/game/spades/log/score", kSessionAndUser, &Self::LogScore},
        {POST, "/game/spades/log/adrequests", kSessionAndUser, &Self::Accept},
        {GET, "/game/spades/get/user/league", kSessionAndUser, &Self::League},
        {GET, "/game/spades/get/user/leaderboard", kSessionAndUser, &Self::Leaderboard},
        {POST, "/game/spades/get/moregames", kSessionAndUser, &Self::MoreGames},
        {POST, "/game/spades/get/weeklyimages", kSessionAndUser, &Self::WeeklyImages},
    };
    // Paths are compared whole, so "/get-country/" is found and "/get-country" is not. The table
    // is static, which keeps the returned pointer valid.
    const auto route = std::ranges::find(kRoutes, path, &Route::Path);
    return route == std::end(kRoutes) ? nullptr : route;
}

std::string EmbeddedBackend::Call::Header(std::string_view name) const {
    // Header names are compared without regard to case, as HTTP has them. A missing header gives
    // empty text.
    for (const auto& [key, value] : Request.Headers)
        if (EqualsIgnoreCase(key, name))
            return value;
    return {};
}

std::optional<int> EmbeddedBackend::Call::Parameter(std::string_view name) const {
    for (const std::string& parameter : Split(Query, '&'))
        if (const std::vector<std::string> sides = Split(parameter, '='); sides.size() == 2 && sides[0] == name)
            return ParseInt(sides[1]);
    return std::nullopt;
}

// A missing or damaged file gives a fresh state. The saved text is made from the state and not
// from the file, so nothing is written until the state changes.
EmbeddedBackend::EmbeddedBackend()
    : _State(TryFromJson<State>(Files::Read(Files::InDataFolder(kFileName)).value_or("")).value_or(State())),
      _SavedText(ToJson(_State)) {}

Task<HttpResponse> EmbeddedBackend::Send(HttpRequest request) {
    // A copy, so that one request keeps to the same settings throughout its wait.
    const BackendSettings settings = World::Get<Device>().Settings().Backend;
    // The shorter time is waited for: a delay of 5000 ms with a timeout of 3000 ms fails after 3
    // seconds. A delay equal to the timeout counts as a timeout too.
    co_await WaitRealTime(std::min(settings.DelayMs, request.TimeoutMs) / 1000.0);
    if (settings.Offline)
        co_return HttpResponse::Failure("No connection");
    if (settings.DelayMs >= request.TimeoutMs)
        co_return HttpResponse::Failure("Request timeout");
    if (settings.FailWithStatus != 0)
        co_return Refuse(settings.FailWithStatus, "Told to fail");
    co_return Answer(request);
}

HttpResponse EmbeddedBackend::Answer(const HttpRequest& request) {
    const std::vector<std::string> target = Split(TargetOf(request.Url), '?');
    // The time is taken once, so the token check, the leagues and the handler agree on it even
    // when a deadline passes meanwhile.
    const Call call{request, target.size() > 1 ? target[1] : "", Time().UtcNow()};
    const Route* route = target.empty() ? nullptr : FindRoute(target[0]);
    if (!route)
        return Refuse(kNotFound, "No such path");
    if (route->Method != request.Method)
        return Refuse(kWrongMethod, "Wrong method");
    if (!IsAuthorised(call, route->Tokens))
        return Refuse(kUnauthorised, "A token is wrong or has expired");

    try {
        // The leagues are settled before the handler runs, so no handler has to do it. If the
        // handler throws, Save is skipped, but what has changed stays in memory and goes out with
        // the next request that succeeds.
        _State.Leagues.Settle(call.Now);
        std::string body = (this->*route->Handler)(call);
        Save();
        return HttpResponse::Answer(kOk, std::move(body), {{BackendHeader::kContentType, "application/json"}});
    } catch (const Refusal& refusal) {
        return Refuse(refusal.Status, refusal.what());
    } catch (const JsonError&) {
        return Refuse(kBadRequest, "The body could not be read");
    }
}

bool EmbeddedBackend::IsAuthorised(const Call& call, TokenType needed) const {
    const std::string token = call.Header(BackendHeader::kToken);
    // Each flag in the route adds a check, and NONE passes them all. The device and session tokens
    // share one header, while the user's token has its own.
    return (!HasFlag(needed, TokenType::DEVICE) || EmbeddedAuth::IsDeviceToken(token)) &&
           (!HasFlag(needed, TokenType::SESSION) || _State.Auth.IsSessionToken(token, call.Now)) &&
           (!HasFlag(needed, TokenType::USER) ||
            EmbeddedAuth::IsUserToken(call.Header(BackendHeader::kUserToken), call.Now));
}

// After a failed write the state lives on in memory, and the next request tries again.
void EmbeddedBackend::Save() {
    std::string text = ToJson(_State);
    // Comparing the texts spares a write when a request changed nothing.
    if (text != _SavedText && Files::ReplaceOrLog(Files::InDataFolder(kFileName), text))
        _SavedText = std::move(text);
}

// For what a real server would pass on to its makers, and this one has nobody to tell.
std::string EmbeddedBackend::Accept(const Call& call) {
    // The body is parsed just to refuse one that is not JSON, and nothing of it is kept.
    WithParsedJson(call.Request.Body, [](const Json&) {});
    return R"({"success":true})";
}

std::string EmbeddedBackend::ServerTime(const Call& call) {
    return ToJson(ServerTimeResponse{call.Now.ToString()});
}

std::string EmbeddedBackend::Country(const Call&) {
    return ToJson(NetCountryResponse{World::Get<Device>().CountryCode()});
}

std::string EmbeddedBackend::RegisterDevice(const Call& call) {
    // The id that was sent only has to be there, since the key is derived from this device's own
    // id.
    if (FromJson<RegisterDeviceData>(call.Request.Body).device_udid.empty())
        throw Refusal(kBadRequest, "The device has no id");
    return ToJson(EmbeddedAuth::Key());
}

std::string EmbeddedBackend::StartSession(const Call& call) {
    return ToJson(_State.Auth.StartSession(call.Now));
}

std::string EmbeddedBackend::Login(const Call& call) {
    LoginResult login = EmbeddedAuth::Login(call.Now);
    // The tokens come from the device alone, so the nickname has to be added from the state.
    login.nickname = _State.User.nickname;
    return ToJson(login);
}

std::string EmbeddedBackend::RefreshLogin(const Call& call) {
    if (!EmbeddedAuth::IsRefreshToken(FromJson<RefreshTokenData>(call.Request.Body).refresh_token, call.Now))
        throw Refusal(kUnauthorised, "The refresh token is wrong or has expired");
    // A refresh gives a whole new login, so the refresh token is renewed along with the user
    // token.
    return Login(call);
}

std::string EmbeddedBackend::GetInfo(const Call&) {
    return ToJson(_State.User);
}

std::string EmbeddedBackend::ChangeIcon(const Call& call) {
    // A body that cannot be read throws before the assignment, so the old icon stays.
    _State.User.icon = FromJson<IconData>(call.Request.Body).icon;
    return Accept(call);
}

std::string EmbeddedBackend::ChangeInfo(const Call& call) {
    // Everything is read before anything is stored, so the country and the icon change together or
    // not at all.
    const auto info = FromJson<ChangeInfoData>(call.Request.Body);
    _State.User.country_code = info.country_code;
    _State.User.icon = info.icon;
    return Accept(call);
}

std::string EmbeddedBackend::VerifyNickname(const Call& call) {
    return ToJson(Verify(FromJson<NicknameData>(call.Request.Body).nickname));
}

std::string EmbeddedBackend::ChangeNickname(const Call& call) {
    // The name is checked again here, so a change does not depend on VerifyNickname having been
    // called first.
    const VerifyNameResponse verdict = Verify(FromJson<NicknameData>(call.Request.Body).nickname);
    if (verdict.exists || !verdict.reason.empty())
        throw Refusal(kConflict, "The nickname cannot be had");
    _State.User.nickname = verdict.nickname;
    return ToJson(ChangeNameResponse{true, verdict.nickname});
}

std::string EmbeddedBackend::LogScore(const Call& call) {
    const auto report = FromJson<ScoreReport>(call.Request.Body);
    // The value is worked out anew from both scores, the mode and the seed, and a mismatch is
    // refused before points are added.
    if (report.registerid !=
        RoundIntegrityValue(report.team1_points, report.team2_points, report.game_mode, report.seed))
        throw Refusal(kBadRequest, "The report is not signed");
    // One round adds at most the points of a win, however many the report claims.
    _State.Leagues.AddPoints(report.game_id, std::min<int>(report.league_points, kLeaguePointsOfAWin), call.Now);

    const LeagueLeaderboardJSON board = _State.Leagues.CurrentBoard(call.Now);
    // When the board has no row for the player, the answer carries the default rank and positions
    // and still succeeds.
    const LeaguePlayerJSON me = board.FindMe() ? *board.FindMe() : LeaguePlayerJSON();
    return ToJson(ScoreResponseJSON{
        .success = true, .rank = me.rank, .promotePosition = me.promotePosition, .demotePosition = me.demotePosition});
}

std::string EmbeddedBackend::League(const Call&) {
    return ToJson(LeagueInfoResponseJSON{true, _State.Leagues.LeagueName()});
}

std::string EmbeddedBackend::Leaderboard(const Call& call) {
    const std::optional<int> week = call.Parameter("week");
    // Asking for the current board enters the player in a league. Asking for a past week does not.
    if (!week)
        _State.Leagues.Join(call.Now);
    LeagueResponseJSON answer{
        true, week ? _State.Leagues.PastBoard(call.Parameter("year").value_or(call.Now.Year()), *week, call.Now)
                   : _State.Leagues.CurrentBoard(call.Now)};

    const UserInfo& user = _State.User;
    // The player's row is filled in from the state at each request, so a new nickname or icon
    // shows on past boards too. The device's country stands in until the player has chosen one.
    for (LeaguePlayerJSON& row : answer.leaderboard.rankings) {
        if (row.me) {
            row.user = user.nickname;
            row.country = user.country_code.empty() ? World::Get<Device>().CountryCode() : user.country_code;
            row.thumbnail = user.icon;
        }
    }
    return ToJson(answer);
}

std::string EmbeddedBackend::MoreGames(const Call&) {
    return ToJson(OurGamesResult{.success = true});
}

// The game draws every badge itself, so there is no picture to add.
std::string EmbeddedBackend::WeeklyImages(const Call& call) {
    WeeklyBadgeResponse answer{.success = true};
    // Each id asked for gets one entry, in the same order, and an id that is no number becomes 0.
    for (const std::string& id : FromJson<WeeklyBadgeData>(call.Request.Body).ids)
        answer.images.push_back({.id = ParseInt(id).value_or(0)});
    return ToJson(answer);
}

} // namespace spades

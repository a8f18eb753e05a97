/*
 * Carries out the token chain and the single HTTP exchanges with the back-end. ObtainTokens
 * decides which of registration, session start and login are due, and each step builds its own
 * request, sends it through Exchange and stores the resulting token in _ServiceData. The steps
 * call Exchange directly, not ObtainTokens, so obtaining tokens never recurses. Exchange sets the
 * headers from the stored tokens, converts the request with Prepare and writes the response back
 * into it. A refused step returns false, while an accepted one with an unreadable answer throws.
 */
#include "services/backend/backend_connection.h"

#include "engine/world.h"
#include "foundation/time/time_keeper.h"
#include "platform/backend/backend_http.h"
#include "platform/device.h"
#include "services/analytics/analytics_manager.h"
#include "services/backend/requests.h"

namespace spades {
namespace {

constexpr int kMinimumTimeout = 3000;
// Tokens are renewed this long before the server would refuse them.
constexpr double kSessionMarginSeconds = 1800;
constexpr double kUserMarginSeconds = 60;

// Gives an absolute UTC time in ticks, so a stored expiry still holds after a restart.
std::int64_t ExpiryIn(double seconds) {
    return TimeKeeper::UtcNow().AddSeconds(seconds).Ticks();
}

// The parser's own message quotes the text, which holds secrets here, so it is not passed on.
Error UnreadableAnswer(const ServiceRequest& request) {
    return Error("The answer to " + request.Path + " could not be read");
}

template <class T>
T ReadAnswer(const ServiceRequest& request) {
    if (std::optional<T> answer = TryFromJson<T>(request.ResponseBody))
        return *answer;
    throw UnreadableAnswer(request);
}

// Accepts printable ASCII only, from space to tilde. An empty token or one with a line break is
// refused, as it could not go into a header value.
bool FitsInHeader(const std::string& token) {
    return !token.empty() && std::ranges::all_of(token, [](char c) { return c >= ' ' && c <= '~'; });
}

// Reports a header that cannot be sent.
bool IsSendable(const std::string& name, const std::string& value, const std::string& url) {
    // The reports name the header and the URL but never the value. A value of nothing but white
    // space counts as missing.
    if (name.empty())
        AnalyticsManager::LogException(Error("[NetworkManager] Missing Header Key in request: " + url));
    else if (Trim(value).empty())
        AnalyticsManager::LogException(
            Error("[NetworkManager] Missing Header Value in request for key [" + name + "]: " + url));
    else
        return true;
    return false;
}

} // namespace

// The handler ignores the exception it is given and logs a fixed text, so no content of a file
// that holds tokens gets into the report.
BackendConnection::BackendConnection(ClientIdentity identity)
    : _Identity(std::move(identity)),
      _ServiceData(ServicePersistentData::LoadOrReset(ServicePersistentData::kFileName, [](const std::exception&) {
          AnalyticsManager::LogException(Error("[NetworkManager] Failed to load the service data"));
      })) {
    _ServiceData.Initialise(World::Get<Device>().BackendUrl());
}

// The steps run in a fixed order, since each needs what the one before it stored, and a failure
// skips the rest. The >= tests need the values of DEVICE, SESSION and USER to rise in that order,
// so that a call for USER passes the SESSION test as well.
Task<bool> BackendConnection::ObtainTokens(TokenType needed) {
    using enum TokenType;
    const auto isMissing = [this](TokenType type) { return _ServiceData.GetToken(type).empty(); };

    bool obtained = true;
    if (needed == NONE)
        co_return obtained;
    // The key is checked too because StartSession dereferences it. A changed app version, say from
    // 1.2 to 1.3, registers the device again even though its token is present.
    if (isMissing(DEVICE) || !_ServiceData.Key() || _ServiceData.RegisteredAppVersion() != _Identity.AppVersion)
        obtained = co_await RegisterDevice();
    // An expired session is renewed even for a request that needs only the device token; a missing
    // one is started only when SESSION or more is needed.
    if (obtained && (_ServiceData.HasExpired(SESSION) || (needed >= SESSION && isMissing(SESSION))))
        obtained = co_await StartSession();
    if (obtained && needed >= USER && (isMissing(USER) || _ServiceData.HasExpired(USER)))
        obtained = co_await Authenticate();
    co_return obtained;
}

Task<bool> BackendConnection::RegisterDevice() {
    ServiceRequest request =
        Requests::RegisterDevice(_Identity.DeviceID, _Identity.AppID, _Identity.AppVersion, _ServiceData.PushToken());
    const int result = co_await Exchange(&request);
    if (result != kOk)
        co_return false;

    const auto key = ReadAnswer<InstallationKey>(request);
    // The key is checked before anything is stored, so an incomplete answer leaves the earlier
    // registration as it was.
    if (!key.IsComplete())
        throw UnreadableAnswer(request);
    _ServiceData.SetToken(TokenType::DEVICE, key.DeviceToken(), ServicePersistentData::kNoExpiry);
    _ServiceData.SetKey(key);
    // Without this, ObtainTokens would see a different version and register again for every
    // request that needs a token.
    _ServiceData.SetAppVersion(_Identity.AppVersion);
    _ServiceData.Save();
    co_return true;
}

// Needs the key from RegisterDevice, because the session token is derived from that key and the
// session's ID.
Task<bool> BackendConnection::StartSession() {
    ServiceRequest request = Requests::StartSession(_Identity.Locale, _ServiceData.PushToken());
    const int result = co_await Exchange(&request);
    if (result != kOk)
        co_return false;

    const auto session = ReadAnswer<SessionKey>(request);
    if (session.SessionID.empty())
        throw UnreadableAnswer(request);
    // A session valid for 7200 s is kept for 5400 s. One of 600 s would come out negative, so it
    // is kept for 1 s instead.
    _ServiceData.SetToken(TokenType::SESSION, _ServiceData.Key()->SessionToken(session.SessionID),
                          ExpiryIn(std::max(session.ValidForSec - kSessionMarginSeconds, 1.0)));
    _ServiceData.Save();
    co_return true;
}

// Logs in, or refreshes the user's token when there is one.
Task<bool> BackendConnection::Authenticate() {
    ServiceRequest request = _ServiceData.GetToken(TokenType::USER).empty()
                                 ? Requests::LoginUser()
                                 : Requests::RefreshAuthentication(_ServiceData.GetToken(TokenType::REFRESH));
    const int result = co_await Exchange(&request);
    // The && keeps the body of a refused login from being parsed as a login, which would throw
    // instead of returning false.
    co_return result == kOk&& StoreLogin(ReadAnswer<LoginResult>(request));
}

// The lifetimes arrive as text. All checks come before the first SetToken, so a false result
// leaves the stored tokens unchanged.
bool BackendConnection::StoreLogin(const LoginResult& login) {
    const std::optional<std::int64_t> userSeconds = ParseLong(login.expires_in);
    const std::optional<std::int64_t> refreshSeconds = ParseLong(login.refresh_token_expires_in);
    if (!userSeconds || !refreshSeconds || !FitsInHeader(login.token))
        return false;

    const auto expiry = [](std::int64_t seconds) {
        // A lifetime of 3600 s is stored as 3540 s, and one of 30 s as 0, which means it expires
        // at once.
        return ExpiryIn(std::max(static_cast<double>(seconds) - kUserMarginSeconds, 0.0));
    };
    _ServiceData.SetToken(TokenType::USER, login.token, expiry(*userSeconds));
    _ServiceData.SetToken(TokenType::REFRESH, login.refresh_token, expiry(*refreshSeconds));
    _ServiceData.Save();
    return true;
}

// A response that counts as failed and an exception both fall through to the end, where the code
// is set to -1 and the body is cleared, so nothing from an earlier attempt remains. Any other
// response returns its own status, which need not be 200.
Task<int> BackendConnection::Exchange(ServiceRequest* request) {
    SetHeaders(*request);
    try {
        Task<HttpResponse> sending = BackendHttp().Send(Prepare(*request));
        HttpResponse response = co_await sending;
        if (!response.Failed()) {
            request->ResponseCode = response.Status;
            request->ResponseBody = std::move(response.Body);
            request->ResponseHeaders = std::move(response.Headers);
            co_return response.Status;
        }
    } catch (const std::exception& error) {
        AnalyticsManager::SetCustomKey("URL", request->URL());
        AnalyticsManager::LogException(error);
    }
    request->ResponseCode = -1;
    request->ResponseBody.clear();
    co_return kFailedExchange;
}

void BackendConnection::SetHeaders(ServiceRequest& request) const {
    using namespace BackendHeader;
    // The defaults are used only when the request brings no headers of its own. Tokens are added
    // in either case, and being assigned by name they replace those of an earlier attempt.
    if (!request.Headers)
        request.Headers = {
            {kContentType, "application/json"}, {kApp, _Identity.AppID}, {kVersion, _Identity.AppVersion}};
    if (request.Tokens == TokenType::NONE)
        return;

    HttpHeaders& headers = *request.Headers;
    // Device and session tokens share one header, so a request flagged for both sends the device
    // token.
    if (HasFlag(request.Tokens, TokenType::DEVICE))
        headers[kToken] = _ServiceData.GetToken(TokenType::DEVICE);
    else if (HasFlag(request.Tokens, TokenType::SESSION))
        headers[kToken] = _ServiceData.GetToken(TokenType::SESSION);
    if (HasFlag(request.Tokens, TokenType::USER))
        headers[kUserToken] = _ServiceData.GetToken(TokenType::USER);
    headers[kOrigin] = _Identity.Origin;
}

// Dereferences the headers, so SetHeaders must have run first, as it does in Exchange.
HttpRequest BackendConnection::Prepare(const ServiceRequest& request) const {
    const bool isPost = request.Method == HttpMethod::POST;
    HttpRequest http;
    http.Method = request.Method;
    http.Url = request.BuildURL(_Identity.AppID);
    // Shorter timeouts are raised to the minimum: 1000 ms becomes 3000, while 10000 stays.
    http.TimeoutMs = std::max(request.Timeout, kMinimumTimeout);
    http.FollowRedirects = !isPost;
    if (isPost)
        http.Body = request.DataJson;
    // A POST leaves out headers that IsSendable rejects and is still sent; other methods pass
    // their headers on unchecked.
    for (const auto& [name, value] : *request.Headers)
        if (!isPost || IsSendable(name, value, request.URL()))
            http.Headers[name] = value;
    return http;
}

} // namespace spades

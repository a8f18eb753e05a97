/*
 * Makes and checks keys and tokens by hashing a purpose with the device's id. Nothing is looked up
 * for a user or refresh token: checking one means building it again from its own expiry and
 * comparing the two. A session token also depends on what StartSession stored, so none is accepted
 * before a session has been started.
 */
#include "platform/backend/embedded_auth.h"

#include "base/text.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/digests.h"

namespace spades {
namespace {

constexpr int kSessionSeconds = 2 * 3600;
constexpr int kUserSeconds = 24 * 3600;
// The game never logs in again once it has a user token, so its refresh token must not run out.
constexpr int kRefreshSeconds = 50 * 365 * 24 * 3600;

constexpr const char* kUserPurpose = "user";
constexpr const char* kRefreshPurpose = "refresh";

std::string Derive(const std::string& purpose) {
    return HmacSha1Hex(World::Get<Device>().DeviceId(), purpose);
}

// "<expiry in ticks>.<signature>"
std::string DatedToken(const std::string& purpose, DateTime expiry) {
    const std::string ticks = std::to_string(expiry.Ticks());
    // The signature covers the purpose and the expiry, so a refresh token does not pass as a user
    // token, and changed digits no longer match.
    return ticks + "." + Derive(purpose + ticks);
}

bool IsDatedToken(const std::string& token, const std::string& purpose, DateTime now) {
    // Text that does not start with a readable number counts as tick 0, which is long past, so it
    // is refused by the date.
    const DateTime expiry(ParseLong(token.substr(0, token.find('.'))).value_or(0));
    return now <= expiry && token == DatedToken(purpose, expiry);
}

} // namespace

InstallationKey EmbeddedAuth::Key() {
    return {Derive("installation"), Derive("secret")};
}

SessionKey EmbeddedAuth::StartSession(DateTime now) {
    _SessionEnd = now.AddSeconds(kSessionSeconds).Ticks();
    // The id comes from the end time, so a session started later gets another id and the earlier
    // session's token stops matching.
    _SessionId = Derive("session" + std::to_string(_SessionEnd));
    return {_SessionId, kSessionSeconds};
}

LoginResult EmbeddedAuth::Login(DateTime now) {
    const DateTime userEnd = now.AddSeconds(kUserSeconds);
    // The refresh time is 1,576,800,000 seconds, which fits a 32-bit int. Anything above 68 such
    // years would not.
    const DateTime refreshEnd = now.AddSeconds(kRefreshSeconds);
    return {.token = DatedToken(kUserPurpose, userEnd),
            .expires_at = userEnd.ToString(),
            .expires_in = std::to_string(kUserSeconds),
            .refresh_token = DatedToken(kRefreshPurpose, refreshEnd),
            .refresh_token_expires_at = refreshEnd.ToString(),
            .refresh_token_expires_in = std::to_string(kRefreshSeconds)};
}

bool EmbeddedAuth::IsDeviceToken(const std::string& token) {
    return token == Key().DeviceToken();
}

bool EmbeddedAuth::IsSessionToken(const std::string& token, DateTime now) const {
    return now.Ticks() <= _SessionEnd && token == Key().SessionToken(_SessionId);
}

bool EmbeddedAuth::IsUserToken(const std::string& token, DateTime now) {
    return IsDatedToken(token, kUserPurpose, now);
}

bool EmbeddedAuth::IsRefreshToken(const std::string& token, DateTime now) {
    return IsDatedToken(token, kRefreshPurpose, now);
}

} // namespace spades

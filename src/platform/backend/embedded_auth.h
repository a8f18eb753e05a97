#pragma once

#include "base/date_time.h"
#include "platform/backend/messages.h"
#include "platform/backend/protocol.h"

namespace spades {

// The keys and tokens of the embedded back-end, which serves the one device it runs on. The key and the user's tokens
// are derived from the device's id, so no secret is stored and the game's tokens outlive a lost state file. Only the
// open session is remembered.
class EmbeddedAuth {
public:
    static InstallationKey Key();
    SessionKey StartSession(DateTime now);
    static LoginResult Login(DateTime now);

    static bool IsDeviceToken(const std::string& token);
    bool IsSessionToken(const std::string& token, DateTime now) const;
    static bool IsUserToken(const std::string& token, DateTime now);
    static bool IsRefreshToken(const std::string& token, DateTime now);

    SPADES_RECORD(_SessionId, _SessionEnd)

private:
    std::string _SessionId;
    std::int64_t _SessionEnd = 0;
};

} // namespace spades

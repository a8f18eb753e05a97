/*
 * Keeps tokens and the device key tied to the server that issued them, and judges whether a token
 * is out of date. Initialise has to run before the tokens are used.
 */
#include "services/backend/service_persistent_data.h"

#include "foundation/time/time_keeper.h"

namespace spades {

ServicePersistentData::ServiceTokenDictionary ServicePersistentData::EmptyTokens() {
    using enum TokenType;
    return {{NONE, {}}, {DEVICE, {}}, {SESSION, {}}, {USER, {}}, {REFRESH, {}}};
}

void ServicePersistentData::Initialise(const std::string& server) {
    // An empty name means that no server has been noted yet, so the tokens stay. The push token
    // and the registered version outlive a change of server.
    if (!_Server.empty() && _Server != server) {
        _Tokens = EmptyTokens();
        _Key.reset();
    }
    _Server = server;
    if (_Key && !_Key->IsComplete())
        _Key.reset();
}

std::string ServicePersistentData::GetToken(TokenType type) const {
    const TokenData* data = GetTokenData(type);
    return data ? data->_Token : std::string();
}

void ServicePersistentData::SetToken(TokenType type, std::string token, std::int64_t expireDate) {
    _Tokens[type] = {std::move(token), expireDate};
}

bool ServicePersistentData::HasExpired(TokenType type) const {
    const TokenData* data = GetTokenData(type);
    // A missing entry counts as expired, an empty token without a date does not.
    return !data || (data->_ExpireDate > 0 && TimeKeeper::UtcNow().Ticks() > data->_ExpireDate);
}

void ServicePersistentData::SetPushToken(std::string token) {
    _PushToken = std::move(token);
    Save();
}

} // namespace spades

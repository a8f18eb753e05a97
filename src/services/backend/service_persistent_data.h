#pragma once

#include "base/date_time.h"
#include "base/udictionary.h"
#include "foundation/persistence/persistent_data_helper.h"
#include "platform/backend/protocol.h"

namespace spades {

struct TokenData {
    std::string _Token;
    // UTC ticks; 0 or less never expires.
    std::int64_t _ExpireDate = 0;
    SPADES_RECORD(_Token, _ExpireDate)
};

// The save file that keeps the device's key and the tokens from one run to the next. Nothing in it is ever logged.
class ServicePersistentData : public PersistentDataHelper<ServicePersistentData> {
public:
    static constexpr const char* kFileName = "ServiceData";
    static constexpr std::int64_t kNoExpiry = -1;

    // Right after loading: forgets a key that is incomplete, and whatever another server than this one has issued.
    void Initialise(const std::string& server);

    std::string GetToken(TokenType type) const;
    const TokenData* GetTokenData(TokenType type) const { return _Tokens.Find(type); }
    void SetToken(TokenType type, std::string token, std::int64_t expireDate);
    bool HasExpired(TokenType type) const;

    const std::optional<InstallationKey>& Key() const { return _Key; }
    void SetKey(InstallationKey key) { _Key = std::move(key); }
    const std::string& RegisteredAppVersion() const { return _RegisteredAppVersion; }
    void SetAppVersion(std::string version) { _RegisteredAppVersion = std::move(version); }
    const std::string& PushToken() const { return _PushToken; }
    // The only setter that saves.
    void SetPushToken(std::string token);

    SPADES_RECORD(_Tokens, _Key, _RegisteredAppVersion, _PushToken, _Server)

private:
    using ServiceTokenDictionary = UDictionary<TokenType, TokenData>;

    static ServiceTokenDictionary EmptyTokens();

    ServiceTokenDictionary _Tokens = EmptyTokens();
    std::optional<InstallationKey> _Key;
    std::string _RegisteredAppVersion;
    std::string _PushToken;
    std::string _Server;
};

} // namespace spades

#pragma once

#include "base/record.h"

#include <string>

// What the game and its back-end agree on besides the messages. docs/backend.md says the same to a server's author.
namespace spades {

namespace BackendHeader {

inline constexpr const char* kContentType = "Content-Type";
inline constexpr const char* kToken = "X-AUTH-TOKEN";
inline constexpr const char* kUserToken = "X-USER-AUTH-TOKEN";
inline constexpr const char* kOrigin = "ORIGIN";
inline constexpr const char* kApp = "X-APP-ID";
inline constexpr const char* kVersion = "X-APP-VERSION";

} // namespace BackendHeader

// The tokens that a request needs, as flags.
enum class TokenType { NONE = 0, DEVICE = 1, SESSION = 2, USER = 4, REFRESH = 8 };

constexpr TokenType operator|(TokenType a, TokenType b) {
    return static_cast<TokenType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(TokenType flags, TokenType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

inline constexpr TokenType kSessionAndUser = TokenType::SESSION | TokenType::USER;

// The answer to a registration, from which both sides derive the device's and the sessions' tokens.
struct InstallationKey {
    bool IsComplete() const { return !InstallationID.empty() && !SecretKey.empty(); }
    std::string DeviceToken() const;
    std::string SessionToken(const std::string& sessionId) const;

    std::string InstallationID;
    std::string SecretKey;
    SPADES_RECORD(InstallationID, SecretKey)
};

// The "registerid" of a round's report.
std::string RoundIntegrityValue(int team1Points, int team2Points, int gameMode, int seed);

} // namespace spades

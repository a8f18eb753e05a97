/*
 * Derives the device and session tokens from an installation's secret, and the check value of a
 * round.
 */
#include "platform/backend/protocol.h"

#include "base/encoding.h"
#include "platform/digests.h"

namespace spades {
namespace {

constexpr const char* kAuthTag = "TV_V1 ";

// Base64 is applied to the digest's hexadecimal text, not to its raw bytes: 40 digits become 56
// characters after the tag.
std::string Sign(const std::string& secret, const std::string& input) {
    return kAuthTag + ToBase64(HmacSha1Hex(secret, input));
}

} // namespace

std::string InstallationKey::DeviceToken() const {
    return Sign(SecretKey, "iid=" + InstallationID);
}

std::string InstallationKey::SessionToken(const std::string& sessionId) const {
    return Sign(SecretKey, "iid=" + InstallationID + ";sid=" + sessionId);
}

std::string RoundIntegrityValue(int team1Points, int team2Points, int gameMode, int seed) {
    // The division drops the remainder, so seeds 8 to 11 give the same value. Points 10 and 5,
    // mode 1 and seed 9 sum to 70 + 15 + 11 + 2 + 1729 = 1827, whose decimal text is hashed.
    return Md5Hex(std::to_string(7 * team1Points + 3 * team2Points + 11 * gameMode + seed / 4 + 1729));
}

} // namespace spades

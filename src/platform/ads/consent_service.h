#pragma once

#include "base/enum.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace spades {

SPADES_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);
SPADES_ENUM(PrivacyOptionsRequirementStatus, Unknown, NotRequired, Required);

// Whether nothing more needs to be asked, whatever the answer was.
constexpr bool IsSettled(ConsentStatus status) {
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

// The names under which the Transparency and Consent Framework stores the answers: one "0" or "1" for each purpose.
namespace CMPKeys {

inline constexpr std::string_view PurposeConsents = "IABTCF_PurposeConsents";
inline constexpr std::string_view PurposeLegitimateInterests = "IABTCF_PurposeLegitimateInterests";

} // namespace CMPKeys

// The service that knows whether the law asks for the player's consent to adverts, asks for it and keeps the answer.
class IConsentService {
public:
    // Called on the main thread, with the error's message if there was one.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual ~IConsentService() = default;

    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirementStatus PrivacyOptionsStatus() const = 0;
    // Finds out the status, for a player who is not tagged as under the age of consent.
    virtual void Update(Completion completion) = 0;
    virtual void LoadForm(Completion completion) = 0;
    // Completes when the loaded form has been dismissed.
    virtual void ShowForm(Completion completion) = 0;
    // One of CMPKeys; empty when nothing is stored.
    virtual std::string StoredString(std::string_view key) const = 0;
};

// The world's service: the local stand-in, unless another was installed.
IConsentService& ConsentService();

} // namespace spades

/*
 * Answers consent questions from the device's settings and from one stored answer. The constructor
 * reads the stored strings, Update turns them and the settings into a status, and ShowForm draws
 * the form and keeps what the player picks. The status starts as Unknown, so LoadForm fails until
 * an Update has succeeded or an answer was given in this run. Update and LoadForm report after a
 * short delay.
 */
#include "platform/ads/local_consent_service.h"

#include "base/log.h"
#include "base/record.h"
#include "engine/world.h"
#include "platform/ads/placeholders.h"
#include "platform/device.h"
#include "platform/files.h"

namespace spades {
namespace {

constexpr double kAnswerSeconds = 0.1;

} // namespace

LocalConsentService::LocalConsentService() {
    // A damaged file counts as no answer, so the player is asked again.
    if (const auto stored = TryFromJson<decltype(_Strings)>(Files::Read(Files::InDataFolder(FileName)).value_or("")))
        _Strings = *stored;
}

PrivacyOptionsRequirementStatus LocalConsentService::PrivacyOptionsStatus() const {
    using enum PrivacyOptionsRequirementStatus;
    // Obtained falls under Required as well, so a player who has answered can still load the form
    // and change the answer.
    return _Status == ConsentStatus::Unknown ? Unknown : _Status == ConsentStatus::NotRequired ? NotRequired : Required;
}

void LocalConsentService::Update(Completion completion) {
    After(kAnswerSeconds, [this, completion] {
        const ConsentSettings& behaviour = World::Get<Device>().Settings().Consent;
        // A failed update leaves the status as it was.
        if (behaviour.Fails)
            return completion("The consent service cannot be reached.");
        // A refusal counts as an answer too, since Store writes zeros for it instead of dropping
        // the entry.
        const bool answered = !StoredString(CMPKeys::PurposeConsents).empty();
        using enum ConsentStatus;
        _Status = !behaviour.Required ? NotRequired : answered ? Obtained : Required;
        completion(std::nullopt);
    });
}

void LocalConsentService::LoadForm(Completion completion) {
    After(kAnswerSeconds, [this, completion] {
        if (PrivacyOptionsStatus() != PrivacyOptionsRequirementStatus::Required)
            return completion("There is no consent form for this player.");
        completion(std::nullopt);
    });
}

void LocalConsentService::ShowForm(Completion completion) {
    if (_FormIsOpen)
        return completion("The consent form is open already.");
    const auto onAnswered = Guard([this, completion](bool accepted) {
        // The flag and the answer are settled before the completion runs, so the caller sees the
        // new status there and may open the form again.
        _FormIsOpen = false;
        Store(accepted);
        completion(std::nullopt);
    });
    // The flag takes the outcome of the drawing, so a form that could not be shown does not block
    // the next attempt.
    _FormIsOpen = TryOrLog([&] { ShowConsentPlaceholder(onAnswered); });
    if (!_FormIsOpen)
        completion("The consent form cannot be shown.");
}

std::string LocalConsentService::StoredString(std::string_view key) const {
    const auto found = _Strings.find(std::string(key));
    return found != _Strings.end() ? found->second : "";
}

void LocalConsentService::Store(bool accepted) {
    _Status = ConsentStatus::Obtained;
    _Strings = {{std::string(CMPKeys::PurposeConsents), accepted ? "11111111111" : "00000000000"},
                {std::string(CMPKeys::PurposeLegitimateInterests), accepted ? "01000011111" : "00000000000"}};
    Files::ReplaceOrLog(Files::InDataFolder(FileName), ToJson(_Strings));
}

IConsentService& ConsentService() {
    IConsentService* installed = World::Find<IConsentService>();
    return installed ? *installed : World::Install<IConsentService, LocalConsentService>();
}

} // namespace spades

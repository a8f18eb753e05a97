#pragma once

#include "ads/consent/cmp_utils.h"
#include "base/date_time.h"
#include "engine/signal.h"
#include "foundation/persistence/persistent_data_helper.h"
#include "platform/ads/consent_service.h"

namespace spades {

// The save file "consent_data".
struct CMPConsentData : PersistentDataHelper<CMPConsentData> {
    static constexpr std::string_view FileName = "consent_data";

    // When the player was last asked, as DateTime::ToBinary writes a local time.
    std::int64_t _Date = 0;
    // How many forms the player has completed.
    int _CMPCount = 0;
    bool _Initialized = false;
    SPADES_RECORD(_Date, _CMPCount, _Initialized)

    DateTime LastUpdateDate() const { return DateTime::FromBinary(_Date); }
};

// Settles the player's consent before any advert is requested, asks again from time to time when personalised adverts
// were declined, and reports every outcome to analytics.
class AdConsent : private Owner {
public:
    // With the error's message, if there was one, and whether personalised adverts are now allowed.
    using FormCompletion = std::function<void(const std::optional<std::string>& error, bool personalized)>;

    // Tries until the consent service has answered, and then raises OnSettled. An interval of 0 never asks again.
    void HandleCMPConsentAndInitialize(int updateIntervalMinutes);
    // Completes exactly once.
    void ShowPrivacyOptionsForm(std::string origin, FormCompletion completion);

    bool IsConsentRequiredForRewarded() const;
    bool IsPersonalizedAdsEnabled() const;

    Signal<> OnSettled;
    // The player has allowed personalised adverts in the privacy options form.
    Signal<> OnPersonalizedAdsAllowed;

private:
    Routine GetConsent();
    // False when it must be tried again.
    Task<bool> GatherConsent();
    Routine OnConsentAlreadyObtained();
    Routine RunPrivacyOptionsForm(std::string origin, FormCompletion completion);
    // Shows the loaded form and records its outcome. Gives the error, if there was one.
    Task<std::optional<std::string>> AskPlayer(std::string origin);
    void RecordAnswer(std::string_view origin);
    void StampDate();

    CMPConsentData _ConsentData;
    int _ConsentUpdateInterval = 0;
};

} // namespace spades

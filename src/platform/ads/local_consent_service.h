#pragma once

#include "engine/owner.h"
#include "platform/ads/consent_service.h"

#include <map>

namespace spades {

// A consent service on this machine. The settings under "Consent" say whether consent is required, and can fail the
// update. Its form accepts or declines every purpose at once, and the answer is kept in the data folder.
class LocalConsentService : public IConsentService, private Owner {
public:
    static constexpr std::string_view FileName = "consent_strings.json";

    LocalConsentService();

    ConsentStatus Status() const override { return _Status; }
    PrivacyOptionsRequirementStatus PrivacyOptionsStatus() const override;
    void Update(Completion completion) override;
    void LoadForm(Completion completion) override;
    void ShowForm(Completion completion) override;
    std::string StoredString(std::string_view key) const override;

private:
    void Store(bool accepted);

    ConsentStatus _Status = ConsentStatus::Unknown;
    std::map<std::string, std::string> _Strings;
    bool _FormIsOpen = false;
};

} // namespace spades

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace spades {

// The player's answers as the Transparency and Consent Framework stores them: a "1" for each purpose allowed.
struct CMPInfo {
    std::string PurposeConsents;
    std::string PurposeLegitimateInterests;
};

namespace CMPUtils {

// Purposes count from 1.
bool HasAttribute(std::string_view text, int purpose);
bool HasConsentFor(std::initializer_list<int> purposes, std::string_view consents);
bool HasConsentOrLegitimateInterestFor(std::initializer_list<int> purposes, std::string_view consents,
                                       std::string_view interests);

// Strings that are missing or cut short allow nothing.
bool CanShowPersonalizedAds(const CMPInfo& info);

} // namespace CMPUtils

} // namespace spades

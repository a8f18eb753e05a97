/*
 * Decides from the stored strings of purposes whether personalised adverts are allowed.
 */
#include "ads/consent/cmp_utils.h"

#include <algorithm>

namespace spades::CMPUtils {

bool HasAttribute(std::string_view text, int purpose) {
    // In "101" purpose 3 reads text[2] and is allowed; purposes 0 and 4 lie outside and are
    // refused.
    return purpose >= 1 && purpose <= std::ssize(text) && text[purpose - 1] == '1';
}

bool HasConsentFor(std::initializer_list<int> purposes, std::string_view consents) {
    return HasConsentOrLegitimateInterestFor(purposes, consents, "");
}

bool HasConsentOrLegitimateInterestFor(std::initializer_list<int> purposes, std::string_view consents,
                                       std::string_view interests) {
    return std::ranges::all_of(
        purposes, [&](int purpose) { return HasAttribute(consents, purpose) || HasAttribute(interests, purpose); });
}

bool CanShowPersonalizedAds(const CMPInfo& info) {
    constexpr size_t kPurposeCount = 10;
    const auto& [consents, interests] = info;
    // Purposes 1, 3 and 4 need consent itself; for the others a legitimate interest will do.
    // Consents "1011000000" with interests "0100001011" pass.
    return consents.size() >= kPurposeCount && !interests.empty() && HasConsentFor({1, 3, 4}, consents) &&
           HasConsentOrLegitimateInterestFor({2, 7, 9, 10}, consents, interests);
}

} // namespace spades::CMPUtils

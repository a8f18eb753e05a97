/*
 * Works out when an interstitial is due and looks up campaign settings by name, from values held
 * in the records themselves. IsDue gets the pace for a round from GetInterval and joins it with
 * the availability conditions. The pointers that the look-ups return lead into the record's own
 * vectors, so they last only until those change.
 */
#include "app/model/rc_ads.h"

#include "base/text.h"

#include <algorithm>

namespace spades {

// Both ends are inclusive. Where entries overlap, the order of the list decides.
const RC_Inter_Interval* RC_Ads_Interstitials::GetInterval(int round) const {
    for (const RC_Inter_Interval& entry : intervals)
        if (entry.start_round <= round && round <= entry.end_round)
            return &entry;
    return nullptr;
}

bool RC_Ads_Interstitials::IsDue(int sessions, int roundsStarted) const {
    const RC_Inter_Interval* pace = GetInterval(roundsStarted);
    // The test for 0 must come before the remainder, as division by zero is undefined. The
    // remainder is of the total count, not of the distance from start_round: an entry from 4 to 20
    // with interval 3 is first due at round 6. The 64-bit operand keeps the lowest int divided by
    // -1 from overflowing.
    return availability.AreMet(sessions, roundsStarted) && pace && pace->interval != 0 &&
           std::int64_t{roundsStarted} % pace->interval == 0;
}

RC_Ads_Interstitials RC_Ads_Interstitials::GetDefault() {
    // The two entries meet without a gap, so each round from 1 on is covered; round 0 has no entry
    // and is never due.
    return {.availability = {.session = 1, .rounds_played = 1},
            .intervals = {{.start_round = 1, .end_round = 2, .interval = 1},
                          {.start_round = 3, .end_round = std::numeric_limits<int>::max(), .interval = 1}}};
}

const RC_Ads_Interstitials* RC_Adjust::GetCampaignConfig(std::string_view campaignName) const {
    for (const RC_Campaign& campaign : campaign_ads_config)
        if (EqualsIgnoreCase(campaign.name, campaignName))
            return &campaign.config;
    return nullptr;
}

bool RC_Adjust::IsInCampaign(std::string_view campaignName) const {
    // An empty name is turned away first, or it would match an empty entry in the list.
    return !campaignName.empty() && std::ranges::any_of(active_campaigns, [&](const std::string& active) {
        return EqualsIgnoreCase(active, campaignName);
    });
}

RC_Adjust RC_Adjust::GetDefault() {
    const std::string campaign = "spades_test";
    return {.campaign_ads_config = {{campaign, RC_Ads_Interstitials::GetDefault()}}, .active_campaigns = {campaign}};
}

// Start-up waits this long at most for the advert, so a longer wait would keep the player from the game.
void RC_AppOpen::CheckRanges() const {
    constexpr int kLongestSplash = 30;
    RequireRange("splash_timeout", splash_timeout, 0, kLongestSplash);
}

RC_Ads RC_Ads::GetDefault() {
    return {.availability = {.banners = {{.session = 1}},
                             .app_open = {.cold_start_session = 3,
                                          .background_min_session = 3,
                                          .splash_timeout = 6,
                                          .background_time_to_show_min = 6}},
            .enable_amazon_sdk = true,
            .enable_pubmatic_sdk = true};
}

RC_AppHarbr RC_AppHarbr::GetDefault() {
    return {.interstitial_time_limit = 15, .mute_sounds = true, .enabled_banners = true, .enabled_inter = true};
}

RC_CMPConsent RC_CMPConsent::GetDefault() {
    return {.time_since_last_popup_minutes = 7 * 24 * 60, .enabled = true};
}

RC_IDFA RC_IDFA::GetDefault() {
    return {.ask_on_startup = true, .availability_conditions = {.session = 1, .rounds_played = 1}};
}

} // namespace spades

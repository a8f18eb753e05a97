#pragma once

#include "app/model/rc_conditions.h"

namespace spades {

// An interstitial every so many rounds, from one count of started rounds to another. An interval of 0 means none.
struct RC_Inter_Interval {
    int start_round = 0;
    int end_round = 0;
    int interval = 0;

    SPADES_RECORD(start_round, end_round, interval)
};

// The pace of interstitials.
struct RC_Ads_Interstitials {
    RC_AvailabilityConditions availability;
    std::vector<RC_Inter_Interval> intervals;

    // The first entry that covers the round, or null.
    const RC_Inter_Interval* GetInterval(int round) const;
    bool IsDue(int sessions, int roundsStarted) const;
    static RC_Ads_Interstitials GetDefault();

    SPADES_RECORD(availability, intervals)
};

struct RC_Campaign {
    std::string name;
    RC_Ads_Interstitials config;

    SPADES_RECORD(name, config)
};

// What differs for players who came through an advertising campaign. Names are compared ignoring case.
struct RC_Adjust {
    std::vector<RC_Campaign> campaign_ads_config;
    std::vector<std::string> active_campaigns;

    const RC_Ads_Interstitials* GetCampaignConfig(std::string_view campaignName) const;
    bool IsInCampaign(std::string_view campaignName) const;
    static RC_Adjust GetDefault();

    SPADES_RECORD(campaign_ads_config, active_campaigns)
};

struct RC_Banners {
    RC_AvailabilityConditions availability_conditions;

    SPADES_RECORD(availability_conditions)
};

// The advert on opening the game. A negative first session switches that occasion off.
struct RC_AppOpen {
    int cold_start_session = 0;
    int background_min_session = 0;
    int splash_timeout = 0; // seconds
    int background_time_to_show_min = 0;

    void CheckRanges() const;
    SPADES_RECORD(cold_start_session, background_min_session, splash_timeout, background_time_to_show_min)
};

struct RC_Availability {
    RC_Banners banners;
    RC_AppOpen app_open;

    SPADES_RECORD(banners, app_open)
};

struct RC_Ads {
    RC_Availability availability;
    bool enable_amazon_sdk = false;
    bool enable_pubmatic_sdk = false;

    static RC_Ads GetDefault();

    SPADES_RECORD(availability, enable_amazon_sdk, enable_pubmatic_sdk)
};

// For the ad-quality service, which is not started.
struct RC_AppHarbr {
    int interstitial_time_limit = 0;
    bool mute_sounds = false;
    bool report_incidents = false;
    bool report_blocks = false;
    bool enabled_banners = false;
    bool enabled_inter = false;

    static RC_AppHarbr GetDefault();

    SPADES_RECORD(interstitial_time_limit, mute_sounds, report_incidents, report_blocks, enabled_banners, enabled_inter)
};

struct RC_CMPConsent {
    int time_since_last_popup_minutes = 0; // between two checks of the consent
    bool enabled = false;

    static RC_CMPConsent GetDefault();

    SPADES_RECORD(time_since_last_popup_minutes, enabled)
};

// When to ask for the advertising id, on platforms that must.
struct RC_IDFA {
    bool ask_on_startup = false;
    RC_AvailabilityConditions availability_conditions;
    bool show_popup_first = false;

    static RC_IDFA GetDefault();

    SPADES_RECORD(ask_on_startup, availability_conditions, show_popup_first)
};

} // namespace spades

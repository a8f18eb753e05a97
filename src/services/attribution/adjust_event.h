/*
 * Keeps the milestones in a single list macro, from which the enum is generated, so each name is
 * written once. The spelling of a member is data, not just a label: AdjustManager::LogEvent turns
 * the member into its name to find its token, and LogMilestone builds a name from a format and a
 * count and parses it back into a member. Renaming a member therefore breaks both its entry in the
 * asset and any format that is meant to produce it.
 */
#pragma once

#include "base/enum.h"

// The milestones of attribution. A member is sent as the token that assets/game/AdjustManager.json gives it.

// clang-format off
#define SPADES_ADJUST_EVENTS(X) \
    X(Ad_Revenue) X(Completed_10_missions) X(Completed_20_missions) X(Completed_30_missions) X(Completed_40_missions) \
    X(Completed_50_missions) X(Completed_Daily_Missions) X(Level_Up) X(not_being_used) X(not_being_used_x2) \
    X(Reach_Level_1) X(Reach_Level_2) X(Reach_Level_3) X(Reach_Level_4) X(Reach_Level_5) X(Reach_Level_6) \
    X(Reach_Level_7) X(Reach_Level_8) X(Reach_Level_9) X(Reach_Level_10) X(Reach_Level_11) X(Reach_Level_12) \
    X(Reach_Level_13) X(Reach_Level_14) X(Reach_Level_15) X(Reach_Level_16) X(Reach_Level_17) X(Reach_Level_18) \
    X(Reach_Level_19) X(Reach_Level_20) X(Reach_round_2) X(Reach_round_3) X(Reach_round_5) X(Reach_round_10) \
    X(Reach_round_15) X(Reach_round_20) X(Reach_round_25) X(Reach_round_30) X(Reach_round_40) X(Reach_round_50) \
    X(Reach_round_60) X(Reach_round_70) X(Reach_round_80) X(Reach_round_90) X(Reach_round_100) X(Reach_round_120) \
    X(Reach_round_140) X(Reach_round_160) X(Reach_round_180) X(Reach_round_200) X(Reach_round_250) X(Reach_round_300) \
    X(Reach_round_500) X(Reach_round_800) X(Reach_round_1000) X(Reach_round_1500) X(Reach_round_2000) \
    X(Reach_round_2500) X(Reach_round_3000) X(Reach_round_5000) X(Reach_round_8000) X(Reach_round_10000) \
    X(Reach_round_15000) X(Reach_Tier_Diamond) X(Reached_Tier_Gold) X(Reached_Tier_Plat) X(Reached_Tier_Silver) \
    X(Session_Start) X(Watched_5_interstitials) X(Watched_10_interstitials) X(Watched_15_interstitials) \
    X(Watched_20_interstitials) X(Watched_25_interstitials) X(Watched_30_interstitials) X(Watched_35_interstitials) \
    X(Watched_5_Rewarded) X(Watched_10_Rewarded) X(Watched_20_Rewarded) X(Watched_30_Rewarded) X(Watched_40_Rewarded) \
    X(Watched_50_Rewarded) X(Watched_60_Rewarded) X(Watched_80_Rewarded) X(Watched_100_Rewarded) X(WatchedAd)
// clang-format on

namespace spades {

// A new milestone needs an X entry in the list and a token under the same name in the asset.
// Spellings vary, as in Reach_Tier_Diamond and Reached_Tier_Gold, so one format does not fit both.
SPADES_HASHED_ENUM(AdjustEventEnum, SPADES_ADJUST_EVENTS);

} // namespace spades

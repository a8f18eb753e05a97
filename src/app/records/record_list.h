#pragma once

#include "ads/model/ad_kpv_config.h"
#include "ads/model/ad_kvp_data.h"
#include "ads/model/ad_request_data.h"
#include "app/model/rc_ads.h"
#include "app/model/rc_game.h"
#include "app/model/rc_rewards.h"
#include "progression/leagues/model/league.h"
#include "progression/weekly/model/weekly_records.h"

// Every record of the store. One line here gives a record its accessor in Tamsel, its place in the save file and its
// row in the inspector. The name is the stored key, so renaming a record loses what players have in it.

// The player's own: type, name, first value, and where it is kept. The first session fills in the balances, the
// language and the identity.
#define SPADES_LOCAL_RECORDS(X)                                                                                        \
    X(int, SessionCount, 0, MainFile)                                                                                  \
    X(std::string, LanguageCode, "en", MainFile)                                                                       \
    X(bool, SoundsEnabled, true, MainFile)                                                                             \
    X(bool, BidSuggestion, true, MainFile)                                                                             \
    X(bool, MercyRule, true, MainFile)                                                                                 \
    X(bool, WinScoreHigh, false, MainFile)                                                                             \
    X(bool, SandbagPenalty, true, MainFile)                                                                            \
    X(bool, ShowReactions, true, MainFile)                                                                             \
    X(bool, CardSortHigh, false, MainFile)                                                                             \
    X(bool, IndividualBids, false, MainFile)                                                                           \
    X(bool, RightHand, true, MainFile)                                                                                 \
    X(bool, IsAdjustCampaign, false, MainFile)                                                                         \
    X(std::string, AdjustCampaignName, "", MainFile)                                                                   \
    X(int, AppRaterStars, 0, MainFile)                                                                                 \
    X(int, RoundsWon, 0, MainFile)                                                                                     \
    X(int, RoundsStarted, 0, MainFile)                                                                                 \
    X(int, WheelClickCounter, 0, MainFile)                                                                             \
    X(spades::AdRequestData, AdRequestData, {}, OwnFile)                                                               \
    X(std::string, NetCountryCode, "", MainFile)                                                                       \
    X(spades::AdKvpData, AdKvpData, {}, MainFile)                                                                      \
    X(int, Diamonds, 0, MainFile)                                                                                      \
    X(int, MagicWands, 0, MainFile)                                                                                    \
    X(int, RoundsLost, 0, MainFile)                                                                                    \
    X(int, GamesStarted, 0, MainFile)                                                                                  \
    X(int, GamesWon, 0, MainFile)                                                                                      \
    X(int, GamesLost, 0, MainFile)                                                                                     \
    X(int, LastFirstPlayerID, 0, MainFile)                                                                             \
    X(int, LastGameMode, 0, MainFile)                                                                                  \
    X(int, WatchBannerCount, 0, MainFile)                                                                              \
    X(int, WatchInterCount, 0, MainFile)                                                                               \
    X(int, WatchRewardCount, 0, MainFile)                                                                              \
    X(int, WatchLeaguesCount, 0, MainFile)                                                                             \
    X(int, WatchMissionCount, 0, MainFile)                                                                             \
    X(bool, WatchedNil, false, MainFile)                                                                               \
    X(bool, WatchedAdjustPromo, false, MainFile)                                                                       \
    X(bool, UsedMagicWand, false, MainFile)                                                                            \
    X(bool, ReceivedOffer, false, MainFile)                                                                            \
    X(BadgesData, Badges, {}, MainFile)                                                                                \
    X(spades::WeeklyData, WeeklyData, {}, MainFile)                                                                    \
    X(std::string, UserName, "", MainFile)                                                                             \
    X(std::string, CountryCode, "", MainFile)                                                                          \
    X(int, AvatarId, 0, MainFile)                                                                                      \
    X(int, LeagueSessionCount, 0, MainFile)                                                                            \
    X(int, LeaguePromoteThreshold, 0, MainFile)                                                                        \
    X(spades::League, League, {}, OwnFile)                                                                             \
    X(int, LeagueType, 0, MainFile)                                                                                    \
    X(bool, IsUserInLeague, false, MainFile)                                                                           \
    X(bool, LeagueNotifiedWeekEnd, false, MainFile)                                                                    \
    X(int, LeagueYear, 0, MainFile)                                                                                    \
    X(int, LeagueWeek, 0, MainFile)                                                                                    \
    X(int, LeagueGroup, 0, MainFile)                                                                                   \
    X(std::string, LastLeagueLogin, "", MainFile)                                                                      \
    X(WeeklyLeaguesData, WeeklyLeagues, {}, MainFile)                                                                  \
    X(spades::WeeklyBossState, WeeklyBossState, {}, MainFile)                                                          \
    X(bool, WeeklyPromoSeen, false, MainFile)

// Remote configuration: type and name, which is also the service's key. The first value is the type's GetDefault.
#define SPADES_REMOTE_RECORDS(X)                                                                                       \
    X(RC_Adjust, Adjust)                                                                                               \
    X(spades::AdKpvConfig, AdKpvConfig)                                                                                \
    X(RC_Ads, Ads)                                                                                                     \
    X(RC_ABTests, ABTests)                                                                                             \
    X(RC_Ads_Interstitials, AdsInterstitials)                                                                          \
    X(RC_AI, AI)                                                                                                       \
    X(RC_AppHarbr, AppHarbr)                                                                                           \
    X(RC_AppRater, AppRater)                                                                                           \
    X(RC_CMPConsent, CmpConsent)                                                                                       \
    X(RC_FortuneWheel, FortuneWheel)                                                                                   \
    X(RC_GameEconomy, GameEconomy)                                                                                     \
    X(RC_GameSetup, GameSetup)                                                                                         \
    X(RC_ItemsGifts, Gifts)                                                                                            \
    X(RC_IDFA, IDFA)                                                                                                   \
    X(RC_Leagues, Leagues)                                                                                             \
    X(RC_MobileNotifications, MobileNotifications)                                                                     \
    X(RC_Store, Store)                                                                                                 \
    X(RC_WeeklyBoss, WeeklyBoss)

/*
 * Declares one function for each analytics event, so that a caller passes plain typed values
 * instead of putting together an event name and a parameter list for the general LogEvent. The
 * enums and AdQualityReport carry the values that belong to a fixed set or come as a group. Many
 * neighbouring parameters share a type, so the order of the arguments is the main thing to check
 * at a call.
 */
#pragma once

#include "services/analytics/analytics_manager.h"

// Analytics events whose parameters are fixed, so that dashboards can rely on their shape.
namespace spades {

SPADES_ENUM(EPushPermission, POPUP_SHOWN, INTENTION_YES, INTENTION_NO, PERMISSION_GRANTED, PERMISSION_DENIED);
SPADES_ENUM(EContactOrigin, SETTINGS, REPORT_ISSUE);
enum class EAppRaterAction { CLOSED, STARS, OPEN_STORE, FEEDBACK };

// What the ad-quality service found wrong with an advert.
struct AdQualityReport {
    // The strings own their text, so a report stays valid after the source it was filled from is
    // gone. A field that is not set stays empty.
    std::string Network;
    std::string AdUnit;
    std::string CreativeID;
    std::string AdFormat;
    std::string BlockReason;
    std::string ReportReason;
    std::string AnalyzeResult;
};

namespace AnalyticsManager {

void LogLVT(std::string_view origin, std::string_view currency, std::string_view precision, std::int64_t amount);
void LogCurrencyEarned(int amount, std::string_view type);
void LogIDFA(std::string_view answer);
void LogConnectionStatus(bool online);
void LogOpenFromPush(std::string_view from);
void LogPushPermission(EPushPermission state, int count, int level);
void LogAppRater(EAppRaterAction action, int nStars = 0);
void LogContactUs(EContactOrigin origin);
void LogPrivatySetting();
void LogShareApp();

void LogAppHarbrInitialization(bool success, std::string_view error);
void LogAppHarbrIncident(const AdQualityReport& report);
void LogAppHarbrBlock(const AdQualityReport& report);

// Here the type comes before the amount, the reverse of LogCurrencyEarned. Type, placement and
// source are all string views, so swapping two of them still compiles.
void LogFirebaseCurrencyEarned(std::string_view type, int amount, std::string_view placement, std::string_view source,
                               int level);
void LogFirebaseCurrencySpent(std::string_view itemName, std::string_view currencyUsed, int amount, int level);
// The flag comes first, and bool and int convert to each other silently: (7, true) would compile
// and mean a daily level with number 1.
void LogFirebaseLevelStarted(bool isDaily, int levelNumber);
void LogFirebaseLevelCompleted(bool isDaily, int levelNumber);
void LogFirebaseLevelFailed(int levelNumber);
void LogFirebaseLevelRetry(int levelNumber);
void LogFirebaseRewardAvailable(std::string_view placement, int levelNumber);
void LogFirebaseRewardedOptIn(std::string_view placement, int levelNumber);
void LogFirebaseRewardedCompleted(std::string_view placement, int levelNumber);
void LogFirebaseRewardedFailed(std::string_view placement, int levelNumber);
void LogFirebaseTutorialStart();
void LogFirebaseTutorialEnd();

} // namespace AnalyticsManager

} // namespace spades

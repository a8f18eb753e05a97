/*
 * Gives events of a fixed shape their names and parameters and passes them to AnalyticsManager's
 * LogEvent, by one of two routes. Those with an Event member go through the dictionaries, which
 * can rename or drop them; those named by a text are sent under exactly that text. A text event
 * must name its parameters by text too, because a Param member is not looked up on that route.
 */
#include "services/analytics/typed_events.h"

#include "base/text.h"

namespace spades::AnalyticsManager {

namespace {

using Event = AnalyticsEvent;
using Param = AnalyticsParam;

// Wire names as they are sent, not keys of the dictionary; changing one changes every event here
// that uses it.
constexpr std::string_view kCurrencyName = "virtual_currency_name";
constexpr std::string_view kLevelNumber = "level_number";
constexpr std::string_view kPlacement = "placement";
constexpr std::string_view kValue = "value";
constexpr std::string_view kValueNumber = "value_number";

// An incident and a block differ only in the event. Empty fields are passed on like the rest.
void LogAdQuality(Event event, const AdQualityReport& report) {
    LogEvent(event, {{Param::NETWORK, report.Network},
                     {Param::AD_UNIT, report.AdUnit},
                     {Param::CREATIVE_ID, report.CreativeID},
                     {Param::FORMAT, report.AdFormat},
                     {Param::BLOCK_REASON, report.BlockReason},
                     {Param::REPORT_REASON, report.ReportReason},
                     {Param::RESULT, report.AnalyzeResult}});
}

void LogLevel(std::string_view name, int levelNumber) {
    LogEvent(name, {{kLevelNumber, levelNumber}});
}

// The level's type is left open because it decides how the value is stored: an int becomes a whole
// number, a std::string a text.
void LogRewarded(std::string_view name, std::string_view placement, const auto& levelNumber) {
    LogEvent(name, {{kPlacement, placement}, {kLevelNumber, levelNumber}});
}

} // namespace

// The precision goes out as TYPE and, unlike in LogLVTFirebase, is a text.
void LogLVT(std::string_view origin, std::string_view currency, std::string_view precision, std::int64_t amount) {
    LogEvent(Event::LVT,
             {{Param::CURRENCY, currency}, {Param::ORIGIN, origin}, {Param::TYPE, precision}, {Param::VALUE, amount}});
}

// Goes by the dictionary, while LogFirebaseCurrencyEarned sends a fixed name and takes the type
// before the amount.
void LogCurrencyEarned(int amount, std::string_view type) {
    LogEvent(Event::FIREBASE_EARN_VIRTUAL_CURRENCY,
             {{Param::FIREBASE_VIRTUAL_CURRENCY_NAME, type}, {Param::FIREBASE_VALUE, amount}});
}

// Only the event is looked up; "value" is a wire name already.
void LogIDFA(std::string_view answer) {
    LogEvent(Event::IDFA_STATUS, {{kValue, answer}});
}

void LogConnectionStatus(bool online) {
    LogEvent(Event::CONNECTION_STATUS, {{kValue, online ? "ONLINE" : "OFFLINE"}});
}

void LogOpenFromPush(std::string_view from) {
    LogEvent(Event::LOCAL_PUSH, {{Param::ID, from}});
}

// With count 2 and level 15, TYPE is the state followed by "_2", and LEVEL_ID is "2_15".
void LogPushPermission(EPushPermission state, int count, int level) {
    LogEvent(Event::PUSH_PERMISSION, {{Param::STATUS, ToString(state)},
                                      {Param::TYPE, Format("{0}_{1}", state, count)},
                                      {Param::LEVEL_ID, Format("{0}_{1}", count, level)}});
}

// The number of stars matters for STARS alone and is ignored for the other actions.
void LogAppRater(EAppRaterAction action, int nStars) {
    switch (action) {
    case EAppRaterAction::CLOSED:
        return LogEvent(Event::APPRATER_CLOSED);
    case EAppRaterAction::STARS:
        return LogEvent(Event::APPRATER_STARS, {{Param::VALUE, nStars}});
    case EAppRaterAction::OPEN_STORE:
        return LogEvent(Event::APPRATER_OPENSTORE);
    case EAppRaterAction::FEEDBACK:
        return LogEvent(Event::APPRATER_FEEDBACK);
    }
}

void LogContactUs(EContactOrigin origin) {
    LogEvent(Event::CONTACT_US, {{Param::ORIGIN, ToString(origin)}});
}

void LogPrivatySetting() {
    LogEvent(Event::PRIVACY_SETTINGS);
}

void LogShareApp() {
    LogEvent(Event::SHARE);
}

// The error goes along on success too; if it is empty, FacebookLogger leaves it out of what it
// prepares.
void LogAppHarbrInitialization(bool success, std::string_view error) {
    LogEvent(Event::APP_HARBR_INIT, {{Param::STATUS, success ? "Success" : "Error"}, {Param::ERROR, error}});
}

void LogAppHarbrIncident(const AdQualityReport& report) {
    LogAdQuality(Event::APP_HARBR_INCIDENT, report);
}

void LogAppHarbrBlock(const AdQualityReport& report) {
    LogAdQuality(Event::APP_HARBR_BLOCK, report);
}

void LogFirebaseCurrencyEarned(std::string_view type, int amount, std::string_view placement, std::string_view source,
                               int level) {
    LogEvent("earn_virtual_currency", {{kCurrencyName, type},
                                       {kValueNumber, amount},
                                       {kPlacement, placement},
                                       {"source", source},
                                       {kLevelNumber, level}});
}

void LogFirebaseCurrencySpent(std::string_view itemName, std::string_view currencyUsed, int amount, int level) {
    LogEvent("spend_virtual_currency",
             {{"item_name", itemName}, {kCurrencyName, currencyUsed}, {kValueNumber, amount}, {kLevelNumber, level}});
}

// A daily game sends neither a start nor a completion. LogFirebaseLevelFailed and
// LogFirebaseLevelRetry take no such flag and send for whatever level they are given.
void LogFirebaseLevelStarted(bool isDaily, int levelNumber) {
    if (!isDaily)
        LogLevel("level_start", levelNumber);
}

void LogFirebaseLevelCompleted(bool isDaily, int levelNumber) {
    if (!isDaily)
        LogLevel("level_completed", levelNumber);
}

void LogFirebaseLevelFailed(int levelNumber) {
    LogLevel("level_fail", levelNumber);
}

void LogFirebaseLevelRetry(int levelNumber) {
    LogLevel("level_retry", levelNumber);
}

void LogFirebaseRewardAvailable(std::string_view placement, int levelNumber) {
    LogRewarded("rewarded_available", placement, levelNumber);
}

// Sends the level as a text, "12" rather than 12, unlike the other rewarded events, so the same
// parameter arrives with another type.
void LogFirebaseRewardedOptIn(std::string_view placement, int levelNumber) {
    LogRewarded("rewarded_opt_in", placement, std::to_string(levelNumber));
}

void LogFirebaseRewardedCompleted(std::string_view placement, int levelNumber) {
    LogRewarded("rewarded_completed", placement, levelNumber);
}

void LogFirebaseRewardedFailed(std::string_view placement, int levelNumber) {
    LogRewarded("rewarded_failed", placement, levelNumber);
}

void LogFirebaseTutorialStart() {
    LogEvent("tutorial_begin");
}

void LogFirebaseTutorialEnd() {
    LogEvent("tutorial_complete");
}

} // namespace spades::AnalyticsManager

#pragma once

#include "base/error.h"
#include "base/record.h"
#include "services/analytics/logger_parameter.h"

#include <map>

namespace spades {

// The asset "AnalyticsManager": the loggers by class name, and the wire names by member name.
struct AnalyticsConfig {
    std::vector<std::string> _Loggers;
    std::map<std::string, std::string> _EventsDictionary;
    std::map<std::string, std::string> _ParamsDictionary;
    SPADES_RECORD(_Loggers, _EventsDictionary, _ParamsDictionary)
};

// The one entry for analytics events, user properties and crash reports. Each call goes to every logger in turn; a
// logger's failure skips the later ones and reaches the caller.
//
//     AnalyticsManager::LogEvent(AnalyticsEvent::UserThrowItem, {{AnalyticsParam::TYPE, name}, {AnalyticsParam::ID,
//     2}});
//
// Events with a fixed shape have their own operations in typed_events.h.
namespace AnalyticsManager {

// With the game's own asset. A call made earlier does this itself.
void Initialize();
void Initialize(AnalyticsConfig config);
bool HasInstance();

// An event without a wire name is not logged, and a parameter without one is dropped.
void LogEvent(AnalyticsEvent event, LoggerParameters parameters = {});
void LogEvent(std::string_view name, const LoggerParameters& parameters = {});
void LogScreen(std::string_view screen);
void SetUserProperty(std::string_view name, std::string_view property);

// It goes into the log as well.
void LogException(const std::exception& error);
// Reports the format filled with the error's message and its cause, as in "[Shop] Failed to load: {0} -> {1}".
void LogFailure(std::string_view format, const std::exception& error);
// The same as a callback, for PersistentDataHelper::LoadOrReset.
std::function<void(const std::exception&)> FailureReporter(std::string format);
void CrashLog(std::string_view message);
void SetCustomKey(std::string_view key, std::string_view value);

// The wire name, or the empty text.
std::string GetEvent(AnalyticsEvent event);
std::string GetParam(AnalyticsParam param);

// One paid impression; the value is in millionths of the currency.
void LogLVTFirebase(std::int64_t adValue, std::string_view currencyCode, int precision, std::string_view adUnit,
                    std::string_view network);
void LogFirebaseLTV(std::int64_t adValue, std::string_view currencyCode, int precision, std::string_view adUnit,
                    std::string_view network);

} // namespace AnalyticsManager

} // namespace spades

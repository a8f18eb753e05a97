#pragma once

#include "services/analytics/logger_parameter.h"

#include <map>
#include <source_location>

namespace spades {

// One destination of analytics. Everything it receives has its wire name already; it overrides what it cares for.
class AnalyticsLogger {
public:
    virtual ~AnalyticsLogger() = default;

    virtual void LogScreen(std::string_view /*screenName*/) {}
    virtual void LogEvent(std::string_view evt, const LoggerParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view /*name*/, std::string_view /*property*/) {}
    virtual void LogException(const std::exception& /*error*/) {}
    virtual void SetCustomKey(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void CrashLog(std::string_view /*message*/) {}

    // Writes "[Class.Method][event] [name:value]..." to the console, naming the caller.
    void Log(std::string_view evt, const LoggerParameters& parameters = {},
             std::source_location caller = std::source_location::current()) const;

    bool showEventsOnConsole = true;
};

// Sends everything to the analytics service.
class FirebaseLogger : public AnalyticsLogger {
public:
    void LogScreen(std::string_view screenName) override;
    void LogEvent(std::string_view evt, const LoggerParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view property) override;
    void LogException(const std::exception& error) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void CrashLog(std::string_view message) override;

    static void SetGoogleAnalyticsConsent(bool granted);
};

// Prepares an event's parameters for a service that this game is not connected to, and sends nothing.
class FacebookLogger : public AnalyticsLogger {
public:
    void LogEvent(std::string_view evt, const LoggerParameters& parameters) override;

    // Of the last event, without those that have no name or an empty text.
    const std::map<std::string, AnalyticsValue>& PreparedParameters() const { return _Prepared; }

private:
    std::map<std::string, AnalyticsValue> _Prepared;
};

} // namespace spades

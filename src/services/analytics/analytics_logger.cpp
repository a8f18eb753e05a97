/*
 * Hands reports on to whichever AnalyticsService is current at the time of the call, or, in
 * FacebookLogger, just keeps the last event's parameters. Parameters must have their names by now,
 * since only name and value are passed on and no dictionary is consulted here.
 */
#include "services/analytics/analytics_logger.h"

#include "base/log.h"
#include "base/text.h"

namespace spades {

namespace {

// "void spades::Shop::Buy(int)" gives "Shop.Buy".
std::string ClassAndMethod(std::string_view signature) {
    // Cuts at the last opening bracket and then at the last space before it, which leaves the
    // qualified name without return type or parameters.
    const std::string_view qualified = signature.substr(0, signature.rfind('('));
    const std::vector<std::string> scopes =
        Split(ReplaceAll(std::string(qualified.substr(qualified.rfind(' ') + 1)), "::", "."), '.');
    // A free function outside a namespace has a single scope, and last() must not be asked for
    // more than there are.
    return Join(std::span(scopes).last(std::min<size_t>(scopes.size(), 2)), ".");
}

} // namespace

void AnalyticsLogger::Log(std::string_view evt, const LoggerParameters& parameters, std::source_location caller) const {
    if (!showEventsOnConsole)
        return;
    std::string line = Format("[{0}][{1}]", ClassAndMethod(caller.function_name()), evt);
    if (!parameters.empty())
        line += ' ';
    for (const LoggerParameter& parameter : parameters)
        line += Format("[{0}]", parameter);
    spades::Log::Info(line);
}

void FirebaseLogger::LogScreen(std::string_view screenName) {
    // A screen is reported twice, as the service's own screen view and as an event named SCREEN.
    LogEvent(AnalyticsService::ScreenViewEvent, {{AnalyticsService::ScreenNameParameter, screenName}});
    LogEvent("SCREEN", {{"type", screenName}});
}

void FirebaseLogger::LogEvent(std::string_view evt, const LoggerParameters& parameters) {
    std::vector<AnalyticsField> fields;
    for (const LoggerParameter& parameter : parameters)
        fields.push_back(parameter.Field());
    AnalyticsService::Current().LogEvent(evt, fields);
}

void FirebaseLogger::SetUserProperty(std::string_view name, std::string_view property) {
    AnalyticsService::Current().SetUserProperty(name, property);
}

void FirebaseLogger::LogException(const std::exception& error) {
    AnalyticsService::Current().RecordException(error);
}

void FirebaseLogger::SetCustomKey(std::string_view key, std::string_view value) {
    AnalyticsService::Current().SetCustomKey(key, value);
}

void FirebaseLogger::CrashLog(std::string_view message) {
    AnalyticsService::Current().CrashLog(message);
}

void FirebaseLogger::SetGoogleAnalyticsConsent(bool granted) {
    // One answer serves the first two settings; the other two get no value.
    AnalyticsService::Current().SetConsent({granted, granted, std::nullopt, std::nullopt});
}

void FacebookLogger::LogEvent(std::string_view /*evt*/, const LoggerParameters& parameters) {
    _Prepared.clear();
    // A number never equals the empty text, so a 0 is kept. Of two parameters with one name, the
    // later wins.
    for (const LoggerParameter& parameter : parameters)
        if (!parameter.ParameterName().empty() && parameter.Value() != AnalyticsValue(std::string()))
            _Prepared[parameter.ParameterName()] = parameter.Value();
}

} // namespace spades

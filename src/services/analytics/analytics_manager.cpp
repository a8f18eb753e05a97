/*
 * Looks up wire names and passes each report to the configured loggers. The state sits in the
 * World and is made on first use: the operations reach it through Instance, which loads the game's
 * asset if nothing was installed before. An event given as an enum member gets its names from the
 * dictionaries and then joins the path of events given by text, which ends in FanOut. A
 * configuration other than the asset's must be installed before the first report, or the asset is
 * loaded first.
 */
#include "services/analytics/analytics_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/world.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "services/analytics/analytics_logger.h"

namespace spades::AnalyticsManager {

namespace {

std::unique_ptr<AnalyticsLogger> MakeLogger(const std::string& name) {
    if (name == "FirebaseLogger")
        return std::make_unique<FirebaseLogger>();
    if (name == "FacebookLogger")
        return std::make_unique<FacebookLogger>();
    throw Error("[AnalyticsManager] Unknown logger " + name);
}

// The configuration and the loggers made from it, in its order. An unknown logger name throws out
// of the constructor, so no state comes about.
struct State {
    explicit State(AnalyticsConfig config) : Config(std::move(config)) {
        // Reads the member, for the argument has been moved from.
        for (const std::string& name : Config._Loggers)
            Loggers.push_back(MakeLogger(name));
    }

    AnalyticsConfig Config;
    std::vector<std::unique_ptr<AnalyticsLogger>> Loggers;
};

const State& Instance() {
    if (!HasInstance())
        Initialize();
    return *World::Find<State>();
}

// Invoking a pointer to a virtual member runs each logger's own override. The arguments go by
// const reference, so no logger can use them up for the next.
void FanOut(auto operation, const auto&... arguments) {
    for (const auto& logger : Instance().Loggers)
        std::invoke(operation, *logger, arguments...);
}

std::string WireName(const std::map<std::string, std::string>& dictionary, const std::string& member) {
    const auto found = dictionary.find(member);
    return found == dictionary.end() ? std::string() : found->second;
}

LoggerParameters PaidImpression(std::int64_t adValue, std::string_view currencyCode, int precision,
                                std::string_view adUnit, std::string_view network) {
    return {{"valuemicros", adValue},
            {"currency", currencyCode},
            {"precision", precision},
            {"adunitid", adUnit},
            {"network", network}};
}

} // namespace

void Initialize() {
    Initialize(LoadData<AnalyticsConfig>(DataConstants::GameBundle, "AnalyticsManager"));
}

void Initialize(AnalyticsConfig config) {
    World::Install<State>(std::move(config));
}

// Asks the World directly, since Instance would load the asset.
bool HasInstance() {
    return World::Find<State>() != nullptr;
}

void LogEvent(AnalyticsEvent event, LoggerParameters parameters) {
    const std::string name = GetEvent(event);
    if (name.empty())
        return;
    // An event from the enum may still carry parameters named by text, such as the "value" of
    // LogIDFA; these are not looked up.
    for (LoggerParameter& parameter : parameters)
        if (parameter.ParameterName().empty())
            parameter.SetParamName(GetParam(parameter.Param()));
    std::erase_if(parameters, [](const LoggerParameter& parameter) { return parameter.ParameterName().empty(); });
    LogEvent(name, parameters);
}

void LogEvent(std::string_view name, const LoggerParameters& parameters) {
    FanOut(&AnalyticsLogger::LogEvent, name, parameters);
}

void LogScreen(std::string_view screen) {
    FanOut(&AnalyticsLogger::LogScreen, screen);
}

void SetUserProperty(std::string_view name, std::string_view property) {
    FanOut(&AnalyticsLogger::SetUserProperty, name, property);
}

void LogException(const std::exception& error) {
    Log::Exception(error);
    FanOut(&AnalyticsLogger::LogException, error);
}

void LogFailure(std::string_view format, const std::exception& error) {
    // The loggers get a new Error with the filled text, not the original exception.
    LogException(Error(Format(format, error.what(), InnerOf(error))));
}

std::function<void(const std::exception&)> FailureReporter(std::string format) {
    // The callback owns its format, since it may run long after this call.
    return [format = std::move(format)](const std::exception& error) { LogFailure(format, error); };
}

void CrashLog(std::string_view message) {
    FanOut(&AnalyticsLogger::CrashLog, message);
}

void SetCustomKey(std::string_view key, std::string_view value) {
    FanOut(&AnalyticsLogger::SetCustomKey, key, value);
}

std::string GetEvent(AnalyticsEvent event) {
    return WireName(Instance().Config._EventsDictionary, ToString(event));
}

std::string GetParam(AnalyticsParam param) {
    return WireName(Instance().Config._ParamsDictionary, ToString(param));
}

// Takes its event name from the dictionary, so without an entry nothing is sent; LogFirebaseLTV
// sends the same parameters under a fixed name.
void LogLVTFirebase(std::int64_t adValue, std::string_view currencyCode, int precision, std::string_view adUnit,
                    std::string_view network) {
    LogEvent(AnalyticsEvent::PAID_AD_IMPRESSION, PaidImpression(adValue, currencyCode, precision, adUnit, network));
}

void LogFirebaseLTV(std::int64_t adValue, std::string_view currencyCode, int precision, std::string_view adUnit,
                    std::string_view network) {
    LogEvent("paid_ad_impression", PaidImpression(adValue, currencyCode, precision, adUnit, network));
}

} // namespace spades::AnalyticsManager

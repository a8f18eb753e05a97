#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace spades {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsField {
    std::string Name;
    AnalyticsValue Value;
};

// What the player allows. A kind that is left out stays as it was.
struct AnalyticsConsent {
    std::optional<bool> AnalyticsStorage;
    std::optional<bool> AdStorage;
    std::optional<bool> AdUserData;
    std::optional<bool> AdPersonalization;
};

// The outside service that collects analytics events and crash reports. The game speaks to it through
// AnalyticsManager. Unless a world installs another one, it is the stand-in, which writes two files in the data folder.
class AnalyticsService {
public:
    static constexpr std::string_view EventsFile = "analytics.jsonl";
    static constexpr std::string_view CrashesFile = "crashes.jsonl";
    static constexpr std::string_view ScreenViewEvent = "screen_view";
    static constexpr std::string_view ScreenNameParameter = "screen_name";

    static AnalyticsService& Current();
    virtual ~AnalyticsService() = default;

    // Collection is on until it is switched off or consent is denied. Neither touches crash reports.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(const AnalyticsConsent& consent) = 0;

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsField> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    // A non-fatal report, which carries the custom keys as they are at that moment.
    virtual void RecordException(const std::exception& error) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void CrashLog(std::string_view message) = 0;
};

} // namespace spades

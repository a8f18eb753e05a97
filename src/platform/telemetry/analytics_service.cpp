#include "platform/telemetry/analytics_service.h"

#include "engine/world.h"
#include "platform/device.h"
#include "platform/telemetry/event_log.h"

#include <map>

namespace spades {

namespace {

// Only views the caller's fields, so it must be written out before their storage goes; LogEvent
// does so within the call.
struct FieldsAsObject {
    std::span<const AnalyticsField> Fields;

    void WriteJson(JsonWriter& out) const {
        out.Open('{');
        for (const AnalyticsField& field : Fields) {
            out.Key(field.Name);
            std::visit([&](const auto& value) { Write(out, value); }, field.Value);
        }
        out.Close('}');
    }
};

class LocalAnalyticsService : public AnalyticsService {
public:
    void SetCollectionEnabled(bool enabled) override { _Collecting = enabled; }

    void SetConsent(const AnalyticsConsent& consent) override {
        // An absent answer keeps the earlier one: after a denial, a consent that names only
        // AdStorage leaves this false. It is updated even when the service is failing and nothing
        // is logged.
        _Consented = consent.AnalyticsStorage.value_or(_Consented);
        if (IsReachable())
            _Events.Append("consent", "analytics_storage", consent.AnalyticsStorage, "ad_storage", consent.AdStorage,
                           "ad_user_data", consent.AdUserData, "ad_personalization", consent.AdPersonalization);
    }

    void LogEvent(std::string_view name, std::span<const AnalyticsField> parameters) override {
        if (Collects())
            _Events.Append("event", "name", name, "parameters", FieldsAsObject{parameters});
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        if (Collects())
            _Events.Append("user_property", "name", name, "value", value);
    }

    void RecordException(const std::exception& error) override {
        if (IsReachable())
            _Crashes.Append("exception", "message", error.what(), "inner", InnerOf(error), "keys", _CustomKeys);
    }

    void SetCustomKey(std::string_view key, std::string_view value) override { _CustomKeys[std::string(key)] = value; }

    void CrashLog(std::string_view message) override {
        if (IsReachable())
            _Crashes.Append("log", "message", message);
    }

private:
    static bool IsReachable() { return !World::Get<Device>().Settings().Analytics.Fails; }
    bool Collects() const { return _Collecting && _Consented && IsReachable(); }

    EventLog _Events{EventsFile};
    EventLog _Crashes{CrashesFile};
    std::map<std::string, std::string> _CustomKeys;
    bool _Collecting = true;
    bool _Consented = true;
};

} // namespace

AnalyticsService& AnalyticsService::Current() {
    AnalyticsService* installed = World::Find<AnalyticsService>();
    return installed ? *installed : World::Install<AnalyticsService, LocalAnalyticsService>();
}

} // namespace spades

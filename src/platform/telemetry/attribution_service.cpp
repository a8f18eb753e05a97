/*
 * Simulates an attribution service: Start opens the way for events, then a routine waits, compares
 * the campaign in the settings with the one kept on disk and reports a difference through the
 * callback. Events and revenue go to a log, and are dropped before Start or while the settings
 * make the service fail.
 */
#include "platform/telemetry/attribution_service.h"

#include "base/log.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/telemetry/event_log.h"

namespace spades {

namespace {

constexpr std::string_view kLastCampaignFile = "attributed-campaign.txt";
constexpr std::string_view kOrganicNetwork = "Organic";
constexpr std::string_view kCampaignNetwork = "Local Ads";

class LocalAttributionService : public AttributionService {
public:
    void Start(AttributionConfig config) override {
        _Started = true;
        // Send drops everything until _Started is set, so the flag has to come first for this line
        // to be written.
        Send("start", "app_token", config.AppToken, "production", config.Production, "needs_cost", config.NeedsCost);
        _Attributing.Replace(Attribute(std::move(config.OnChanged)));
    }

    void TrackEvent(std::string_view token) override { Send("event", "token", token); }

    void TrackAdRevenue(std::string_view source, double amount, std::string_view currency) override {
        Send("ad_revenue", "source", source, "amount", amount, "currency", currency);
    }

private:
    static const AttributionSettings& Settings() { return World::Get<Device>().Settings().Attribution; }

    // Remembers the campaign over restarts, and tells whether it is another than the one remembered.
    static bool IsNews(const std::string& campaign) {
        const std::string path = Files::InDataFolder(kLastCampaignFile);
        if (Files::Read(path) == campaign)
            return false;
        Files::ReplaceOrLog(path, campaign);
        return true;
    }

    // Takes the callback by value, because the routine outlives the call to Start that supplies
    // it.
    static Routine Attribute(std::function<void(const Attribution&)> onChanged) {
        // Dividing by 1000.0 keeps fractions of a second: 250 ms waits 0.25, where whole-number
        // division would give 0.
        co_await WaitRealTime(Settings().DelayMs / 1000.0);
        const std::string campaign = Settings().Campaign;
        // Fails is tested before IsNews, which overwrites the remembered campaign; a failing run
        // thus leaves it to be reported later. With "spring" remembered, "spring" reports nothing
        // and "summer" reports "Local Ads".
        if (!Settings().Fails && IsNews(campaign) && onChanged)
            onChanged({std::string(campaign.empty() ? kOrganicNetwork : kCampaignNetwork), campaign});
    }

    void Send(std::string_view kind, const auto&... members) const {
        if (_Started && !Settings().Fails)
            _Events.Append(kind, members...);
    }

    EventLog _Events{EventsFile};
    RoutineSlot _Attributing;
    bool _Started = false;
};

} // namespace

AttributionService& AttributionService::Current() {
    AttributionService* installed = World::Find<AttributionService>();
    return installed ? *installed : World::Install<AttributionService, LocalAttributionService>();
}

} // namespace spades

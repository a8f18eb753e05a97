/*
 * Passes milestones and ad revenue to the attribution service and takes back the network and
 * campaign that it reports. Initialize installs the shared State, loads the token table and starts
 * the service with AttributionChangedCallback, which tells the subscriber, logs an analytics event
 * and, with local data, saves the result. The other functions read that same State.
 */
#include "services/attribution/adjust_manager.h"

#include "base/text.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/persistence/persistent_data_helper.h"
#include "platform/device.h"
#include "platform/telemetry/attribution_service.h"
#include "services/analytics/analytics_manager.h"

namespace spades::AdjustManager {

namespace {

constexpr float kMicrosPerUnit = 1'000'000;

struct AdjustData : PersistentDataHelper<AdjustData> {
    std::string _Network;
    std::string _Campaign;
    bool _Initialized = false;
    SPADES_RECORD(_Network, _Campaign, _Initialized)
};

struct State {
    bool Initialized = false;
    AdjustConfig Config;
    AttributionChanged OnChanged;
    // Holds a value only when Initialize was asked to manage local data; the callback and both
    // Active getters test it before use.
    std::optional<AdjustData> Data;
};

State& Instance() {
    return World::Get<State>();
}

} // namespace

void Initialize(AttributionChanged attributionChangedEvent, bool manageLocalData, std::string_view localDataFileName) {
    State& state = World::Install<State>();
    state.Initialized = true;
    // The subscriber and the token table are in place before Start, because the service is given
    // the callback there and may use it from then on.
    state.OnChanged = std::move(attributionChangedEvent);
    state.Config = LoadData<AdjustConfig>(DataConstants::GameBundle, "AdjustManager");
    AttributionService::Current().Start({.AppToken = World::Get<Device>().Settings().Attribution.AppToken,
                                         .Production = true,
                                         .SuppressLog = true,
                                         .NeedsCost = true,
                                         .OnChanged = AttributionChangedCallback});
    if (!manageLocalData)
        return;
    state.Data = AdjustData::LoadOrReset(
        localDataFileName, AnalyticsManager::FailureReporter("[AdjustManager] Failed to load level data: {0} -> {1}"));
    state.Data->_Initialized = true;
    state.Data->Save();
}

bool HasInstance() {
    return Instance().Initialized;
}

void LogEvent(AdjustEventEnum event) {
    const auto& events = Instance().Config._EventDictionary;
    const auto found = events.find(ToString(event));
    if (found != events.end() && !found->second.Token.empty())
        AttributionService::Current().TrackEvent(found->second.Token);
}

// The format must yield the exact name of a member: "Watched_{0}_Rewarded" with 10 gives
// Watched_10_Rewarded and is sent, while 15 matches no member and is ignored.
void LogMilestone(std::string_view nameFormat, int count) {
    if (const auto event = ParseEnum<AdjustEventEnum>(Format(nameFormat, count)))
        LogEvent(*event);
}

void LogRevenue(std::int64_t adValue, std::string_view currencyCode, std::string_view revenueSource) {
    // An adValue of 2500000 becomes 2.5 units of the currency.
    const float amount = static_cast<float>(adValue) / kMicrosPerUnit;
    AttributionService::Current().TrackAdRevenue(revenueSource, static_cast<double>(amount), currencyCode);
}

void AttributionChangedCallback(const Attribution& attribution) {
    State& state = Instance();
    // Calling an empty std::function throws, so a missing subscriber is skipped. The subscriber
    // gets trimmed names, whereas the saved ones below keep the text as it came.
    if (state.OnChanged)
        state.OnChanged(std::string(Trim(attribution.Network)), std::string(Trim(attribution.Campaign)));
    AnalyticsManager::LogEvent(AnalyticsEvent::ADJUST_CAMPAIGN,
                               {{AnalyticsParam::VALUE, attribution.Network.empty() ? "none" : attribution.Network}});
    if (!state.Data)
        return;
    state.Data->_Network = attribution.Network;
    state.Data->_Campaign = attribution.Campaign;
    state.Data->Save();
}

std::string ActiveNetwork() {
    return Instance().Data ? Instance().Data->_Network : std::string();
}

std::string ActiveCampaign() {
    return Instance().Data ? Instance().Data->_Campaign : std::string();
}

} // namespace spades::AdjustManager

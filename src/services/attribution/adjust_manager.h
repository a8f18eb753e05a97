#pragma once

#include "base/record.h"
#include "services/attribution/adjust_event.h"

#include <functional>
#include <map>

namespace spades {

struct Attribution;

struct AdjustEventDef {
    std::string Token;
    SPADES_RECORD(Token)
};

// The asset "AdjustManager": each milestone's token, by member name. The app's own token is a setting.
struct AdjustConfig {
    std::map<std::string, AdjustEventDef> _EventDictionary;
    SPADES_RECORD(_EventDictionary)
};

// The glue to the attribution service, which learns which campaign brought the player and is told of milestones and ad
// revenue. Whoever counts something reports its milestones. Before Initialize nothing is sent.
namespace AdjustManager {

using AttributionChanged = std::function<void(const std::string& network, const std::string& campaign)>;

// With local data management the last attribution is kept in the save file of that name.
void Initialize(AttributionChanged attributionChangedEvent, bool manageLocalData, std::string_view localDataFileName);
bool HasInstance();

// An event without a token is not sent.
void LogEvent(AdjustEventEnum event);
// Sends the event that the count names, if there is one: ("Reach_round_{0}", 5) does, ("Reach_round_{0}", 6) does not.
void LogMilestone(std::string_view nameFormat, int count);
// The value is in millionths of the currency.
void LogRevenue(std::int64_t adValue, std::string_view currencyCode, std::string_view revenueSource);

void AttributionChangedCallback(const Attribution& attribution);

// Empty without local data management.
std::string ActiveNetwork();
std::string ActiveCampaign();

} // namespace AdjustManager

} // namespace spades

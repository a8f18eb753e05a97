/*
 * Gives the rest of the game free functions over one Tracker kept in the World. The Tracker joins
 * the request queue and the resender to the same store of offline requests. Each function looks
 * the Tracker up, so its presence is what counts as being initialised.
 */
#include "services/backend/game_services_tracker.h"

#include "base/log.h"
#include "engine/world.h"
#include "services/analytics/analytics_manager.h"
#include "services/backend/offline_manager.h"

namespace spades::GameServicesTracker {
namespace {

struct BufferedPushToken {
    std::string Token;
};

struct Tracker {
    Tracker(ClientIdentity identity, const std::string& pushToken)
        : Network(std::move(identity), OfflineData, pushToken) {}

    // Members are built in the order of declaration. The store must come first and the queue
    // second, because the later members keep references to them; destruction runs the other way
    // round.
    OfflinePersistentData OfflineData =
        OfflinePersistentData::LoadOrReset(OfflinePersistentData::kFileName, AnalyticsManager::LogException);
    NetworkManager Network;
    OfflineManager Offline{Network, OfflineData};
};

} // namespace

void Initialize(std::string locale, std::string deviceID, std::string appID, std::string appVersion,
                std::string origin) {
    if (IsInitialized())
        return;
    // The exchange empties the buffer as it hands the push token over, so the token is passed on
    // once.
    World::Install<Tracker>(ClientIdentity{std::move(locale), std::move(deviceID), std::move(appID),
                                           std::move(appVersion), std::move(origin)},
                            std::exchange(World::Get<BufferedPushToken>().Token, {}));
    Log::Info("[GameServicesTracker] Started Successfully.");
}

bool IsInitialized() {
    return World::Find<Tracker>() != nullptr;
}

void GetService(ServiceRequest request, ServiceCallback onComplete) {
    if (Tracker* tracker = World::Find<Tracker>())
        tracker->Network.Dispatch(std::move(request), std::move(onComplete));
}

void OnPushTokenChanged(const std::string& pushToken) {
    if (Tracker* tracker = World::Find<Tracker>())
        tracker->Network.OnPushTokenChanged(pushToken);
    else if (!pushToken.empty())
        World::Get<BufferedPushToken>().Token = pushToken;
}

// Ends both loops but leaves the Tracker installed, so IsInitialized stays true and a later
// Initialize does not start them again.
void Stop() {
    if (Tracker* tracker = World::Find<Tracker>()) {
        tracker->Network.Stop();
        tracker->Offline.Stop();
    }
}

} // namespace spades::GameServicesTracker

#pragma once

#include "services/backend/network_manager.h"

namespace spades {

// Sends the stored requests again, one at a time, through the same queue as any other.
class OfflineManager : private Owner {
public:
    OfflineManager(NetworkManager& networkManager, OfflinePersistentData& offlineData);

    void Stop() { _Active = false; }

private:
    Routine ResendLoop();
    void ResendOldest();
    void OnActiveRequestComplete(const ServiceRequest& request);

    NetworkManager& _NetworkManager;
    OfflinePersistentData& _OfflineData;
    bool _Active = true;
    bool _HasActiveRequest = false;
};

} // namespace spades

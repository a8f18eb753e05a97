#pragma once

#include "foundation/persistence/persistent_data_helper.h"
#include "services/backend/service_request.h"

namespace spades {

// The save file of requests that wait to be sent again, oldest first, each as "<type name>;<data>".
struct OfflinePersistentData : PersistentDataHelper<OfflinePersistentData> {
    static constexpr const char* kFileName = "OfflineData";

    bool HasRequests() const { return !_Requests.empty(); }
    // Of a request that can be kept offline.
    void AddRequest(const ServiceRequest& request);
    // The oldest request that can be rebuilt. It stays in the file; the unusable entries before it do not.
    std::optional<ServiceRequest> GetRequest();
    void RemoveRequest();

    std::vector<std::string> _Requests;
    SPADES_RECORD(_Requests)
};

} // namespace spades

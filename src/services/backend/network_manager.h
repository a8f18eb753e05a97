#pragma once

#include "engine/owner.h"
#include "services/backend/backend_connection.h"
#include "services/backend/offline_persistent_data.h"

#include <deque>

namespace spades {

// The queue of requests to the back-end. It takes them strictly one after the other, each with the token steps it
// needs, so two requests never register or log in at once. Whatever goes wrong, a request's callback runs exactly once.
class NetworkManager : private Owner {
public:
    NetworkManager(ClientIdentity identity, OfflinePersistentData& offlineData, const std::string& pushToken);

    void Dispatch(ServiceRequest request, ServiceCallback onComplete);
    void OnPushTokenChanged(const std::string& pushToken);
    // The request in progress is finished; no other is started.
    void Stop() { _Active = false; }

    std::string DeviceToken() { return _Connection.ServiceData().GetToken(TokenType::DEVICE); }
    std::string SessionToken() { return _Connection.ServiceData().GetToken(TokenType::SESSION); }

private:
    struct DispatchRequest {
        ServiceRequest Request;
        ServiceCallback OnComplete;
    };

    Routine QueueLoop();
    Routine ProcessOldest();
    Task<ServiceRequestResultType> Send(ServiceRequest* request);

    BackendConnection _Connection;
    OfflinePersistentData& _OfflineData;
    std::deque<DispatchRequest> _DispatchQueue;
    bool _Active = true;
};

} // namespace spades

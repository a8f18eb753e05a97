#pragma once

#include "engine/routine.h"
#include "platform/backend/messages.h"
#include "services/backend/service_persistent_data.h"
#include "services/backend/service_request.h"

namespace spades {

// How the game introduces itself to the back-end.
struct ClientIdentity {
    std::string Locale;
    std::string DeviceID;
    std::string AppID;
    std::string AppVersion;
    std::string Origin;
};

// The device's standing with the back-end: it obtains and keeps the chain of tokens (device, session, user) and makes
// single exchanges under them. The requests given to its routines must outlive them.
class BackendConnection {
public:
    static constexpr int kOk = 200;
    // The result of every exchange that failed, whatever the reason.
    static constexpr int kFailedExchange = 400;

    explicit BackendConnection(ClientIdentity identity);

    // Runs the steps that the missing or expired tokens call for; false as soon as one fails. Throws when the server
    // accepts a step with an answer that cannot be read.
    Task<bool> ObtainTokens(TokenType needed);

    // Sets the headers, sends the request and fills in its response. Gives the status, or kFailedExchange.
    Task<int> Exchange(ServiceRequest* request);

    ServicePersistentData& ServiceData() { return _ServiceData; }

private:
    Task<bool> RegisterDevice();
    Task<bool> StartSession();
    Task<bool> Authenticate();
    bool StoreLogin(const LoginResult& login);

    void SetHeaders(ServiceRequest& request) const;
    HttpRequest Prepare(const ServiceRequest& request) const;

    ClientIdentity _Identity;
    ServicePersistentData _ServiceData;
};

} // namespace spades

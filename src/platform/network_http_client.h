#pragma once

#include "platform/http.h"

#include <memory>

namespace spades {

// The real network. It speaks HTTPS with verified certificates, or plain HTTP to this machine, keeps no cookies and
// never looks up a reserved ".example" address. A frame of the virtual clock waits for the exchanges in flight.
class NetworkHttpClient final : public HttpClient {
public:
    Task<HttpResponse> Send(HttpRequest request) override;

private:
    class Connections;
    class Exchange;

    // Made at the first request, and shared with the exchanges so that none outlives it.
    std::shared_ptr<Connections> _Connections;
};

} // namespace spades

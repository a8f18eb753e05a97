#pragma once

#include "base/enum.h"
#include "engine/routine.h"

#include <map>
#include <string>

namespace spades {

SPADES_ENUM(HttpMethod, GET, POST);

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    HttpMethod Method = HttpMethod::GET;
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    // For the whole exchange, however slowly the answer trickles in.
    int TimeoutMs = 30'000;
    // When off, a redirect is the answer. Headers may hold tokens, so a request with any never leaves its origin.
    bool FollowRedirects = true;
    size_t MaxResponseBytes = 8 << 20;
};

struct HttpResponse {
    // 0 when there was no answer.
    int Status = 0;
    std::string Body;
    HttpHeaders Headers;
    // Why the exchange failed; empty when it did not. A status of 400 or above is a failure.
    std::string Error;

    static HttpResponse Answer(int status, std::string body, HttpHeaders headers = {});
    static HttpResponse Failure(std::string reason);

    bool Failed() const { return !Error.empty(); }
};

// Whatever carries requests to a server. A failure is a response, not an exception, and stopping the routine that
// awaits an exchange abandons it.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

// The world's client: the real network, unless another was put in with World::Install<HttpClient, StandIn>().
HttpClient& Http();

} // namespace spades

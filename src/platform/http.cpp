/*
 * Makes responses that carry their own verdict, and gives the world's client, installing the real
 * network when none is there.
 */
#include "platform/http.h"

#include "engine/world.h"
#include "platform/network_http_client.h"

namespace spades {

HttpResponse HttpResponse::Answer(int status, std::string body, HttpHeaders headers) {
    // A 404 keeps its body and headers but gains the error "HTTP status 404"; a 399 leaves the
    // error empty.
    constexpr int kFirstErrorStatus = 400;
    return {status, std::move(body), std::move(headers),
            status >= kFirstErrorStatus ? "HTTP status " + std::to_string(status) : ""};
}

HttpResponse HttpResponse::Failure(std::string reason) {
    return {0, {}, {}, std::move(reason)};
}

HttpClient& Http() {
    HttpClient* installed = World::Find<HttpClient>();
    return installed ? *installed : World::Install<HttpClient, NetworkHttpClient>();
}

} // namespace spades

/*
 * Installs the embedded back-end on first use when the world has no client and the device names no
 * server.
 */
#include "platform/backend/backend_http.h"

#include "engine/world.h"
#include "platform/backend/embedded_backend.h"
#include "platform/device.h"

namespace spades {

HttpClient& BackendHttp() {
    if (!World::Find<HttpClient>() && !World::Get<Device>().HasRemoteBackend())
        World::Install<HttpClient, EmbeddedBackend>();
    return Http();
}

} // namespace spades

#pragma once

#include "platform/http.h"

namespace spades {

// What carries requests to the back-end: the network when the device names a server, and the embedded back-end when it
// does not. A client that was installed in the world goes before both.
HttpClient& BackendHttp();

} // namespace spades

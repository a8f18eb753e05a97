/*
 * Hands a request to the tracker and works out its address from the device's back-end URL and the
 * path.
 */
#include "services/backend/service_request.h"

#include "base/text.h"
#include "engine/world.h"
#include "platform/device.h"
#include "services/backend/game_services_tracker.h"

namespace spades {

void ServiceRequest::SendRequest(ServiceCallback onComplete) const {
    GameServicesTracker::GetService(*this, std::move(onComplete));
}

std::string ServiceRequest::URL() const {
    return World::Get<Device>().BackendUrl() + Path;
}

std::string ServiceRequest::BuildURL(const std::string& appID) const {
    if (!ProjectDependent)
        return URL();
    if (Path.find("{0}") == std::string::npos)
        throw Error("ProjectDependentRequest URL must contain {0}: " + URL());
    // With the id "Spades", "/game/{0}/get/weeklyimages" ends in "/game/spades/get/weeklyimages".
    // The id is put in lower case, the rest of the address is left alone.
    return ReplaceAll(URL(), "{0}", ToLowerAscii(appID));
}

} // namespace spades

/*
 * Keeps unsent requests as text, oldest first, and saves after each change so that the file
 * matches the list.
 */
#include "services/backend/offline_persistent_data.h"

#include "base/text.h"
#include "services/backend/requests.h"

namespace spades {

void OfflinePersistentData::AddRequest(const ServiceRequest& request) {
    // An entry is the type name, a semicolon and the JSON data. value() throws for a request
    // without Offline, so callers check that first.
    _Requests.push_back(request.Offline.value().TypeName + ";" + request.DataJson);
    Save();
}

std::optional<ServiceRequest> OfflinePersistentData::GetRequest() {
    // The loop's step removes an entry that cannot be restored, so it does not block those behind
    // it. A restored one is returned without being removed.
    for (; HasRequests(); RemoveRequest()) {
        const std::vector<std::string> parts = Split(_Requests.front(), ';');
        if (parts.size() != 2)
            continue;
        if (std::optional<ServiceRequest> request = Requests::Restore(parts[0], parts[1]))
            return request;
    }
    return std::nullopt;
}

void OfflinePersistentData::RemoveRequest() {
    if (!HasRequests())
        return;
    _Requests.erase(_Requests.begin());
    Save();
}

} // namespace spades

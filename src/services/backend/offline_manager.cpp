/*
 * Feeds stored requests back into the NetworkManager's queue, one at a time. ResendLoop starts a
 * resend when none is under way, and the completion callback clears the flag and decides whether
 * the stored entry goes.
 */
#include "services/backend/offline_manager.h"

namespace spades {
namespace {

constexpr double kResendIntervalSeconds = 5;

} // namespace

OfflineManager::OfflineManager(NetworkManager& networkManager, OfflinePersistentData& offlineData)
    : _NetworkManager(networkManager), _OfflineData(offlineData) {
    StartRoutine(ResendLoop());
}

Routine OfflineManager::ResendLoop() {
    while (_Active) {
        if (!_HasActiveRequest)
            ResendOldest();
        co_await WaitRealTime(kResendIntervalSeconds);
        // Requests are kept back in frames that run anyway, so while none is kept nobody is woken.
        const auto waiting = [this] { return _OfflineData.HasRequests() || !_Active; };
        co_await PollUntil(waiting);
    }
}

void OfflineManager::ResendOldest() {
    std::optional<ServiceRequest> request = _OfflineData.GetRequest();
    if (!request)
        return;
    _HasActiveRequest = true;
    // The entry stays at the front of the store until the callback runs, so a request cut short by
    // a stop is not lost. Guard ties the callback to this object's lifetime.
    _NetworkManager.Dispatch(std::move(*request),
                             Guard([this](const ServiceRequest& done) { OnActiveRequestComplete(done); }));
}

void OfflineManager::OnActiveRequestComplete(const ServiceRequest& request) {
    _HasActiveRequest = false;
    // Success and Invalid both remove the entry. Failed keeps it for a later pass. New entries are
    // added at the back, so the front is still the request that was sent.
    if (request.ResultType != ServiceRequestResultType::Failed)
        _OfflineData.RemoveRequest();
}

} // namespace spades

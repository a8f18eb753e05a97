/*
 * Classifies the connection by asking the configured back-end for its time and checking that the
 * reply has the expected form. With a remote back-end, one Watcher in the World repeats the probe
 * and keeps the latest result, which Status reads without waiting for the network. With the
 * embedded one, no probe is sent and Status follows the device's settings.
 */
#include "platform/backend/internet_checker.h"

#include "engine/world.h"
#include "platform/backend/backend_http.h"
#include "platform/backend/messages.h"
#include "platform/device.h"

namespace spades::InternetChecker {
namespace {

constexpr int kTimeoutMs = 5000;
constexpr double kRecheckWhenOnlineSeconds = 60;
constexpr double kRecheckWhenOfflineSeconds = 10;

InternetStatus StatusOf(const HttpResponse& response) {
    // Status 0 means that no HTTP answer arrived; a failure with any other status came from
    // something that did answer.
    if (response.Failed())
        return response.Status == 0 ? InternetStatus::Offline : InternetStatus::Error;
    const auto answer = TryFromJson<ServerTimeResponse>(response.Body);
    return answer && !answer->utc_time.empty() ? InternetStatus::NetVerified : InternetStatus::Mismatch;
}

struct Watcher : Owner {
    Watcher() {
        if (World::Get<Device>().HasRemoteBackend())
            StartRoutine(Watch());
    }

    // The wait starts after the reply, so probes never overlap. While a probe is under way,
    // LastStatus still holds the previous result.
    Routine Watch() {
        // With redirects off, the verdict rests on what this address itself answers, not on a page
        // it points to.
        const HttpRequest probe{.Url = World::Get<Device>().BackendUrl() + kServerTimePath,
                                .TimeoutMs = kTimeoutMs,
                                .FollowRedirects = false};
        while (true) {
            Task<HttpResponse> probing = BackendHttp().Send(probe);
            const HttpResponse response = co_await probing;
            LastStatus = StatusOf(response);
            const bool isOnline = LastStatus == InternetStatus::NetVerified;
            co_await WaitRealTime(isOnline ? kRecheckWhenOnlineSeconds : kRecheckWhenOfflineSeconds);
        }
    }

    InternetStatus LastStatus = InternetStatus::PendingVerification;
};

} // namespace

void Start() {
    World::Get<Watcher>();
}

InternetStatus Status() {
    const Device& device = World::Get<Device>();
    if (device.HasRemoteBackend())
        return World::Get<Watcher>().LastStatus;
    return device.Settings().Backend.Offline ? InternetStatus::Offline : InternetStatus::NetVerified;
}

bool IsVerified() {
    return Status() == InternetStatus::NetVerified;
}

} // namespace spades::InternetChecker

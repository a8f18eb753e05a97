#pragma once

#include "base/date_time.h"
#include "engine/routine.h"

#include <functional>
#include <optional>

namespace spades {

struct ServerClockSettings {
    double ServerRequestTimeoutSeconds = 2;
    double MinFetchIntervalSeconds = 300;
    double MaxServerCacheAgeSeconds = 3600;
    double InitialFetchBackoffSeconds = 30;
    double MaxFetchBackoffSeconds = 1800;
};

// The time by the server's word, which setting the device's clock does not move. Until the server has answered it is
// the device's time. The server is asked sparingly, and ever more rarely while it fails.
class ServerClock {
public:
    using Fetch = std::function<Task<DateTime>()>;

    explicit ServerClock(Fetch fetch, const ServerClockSettings& settings = {})
        : _Fetch(std::move(fetch)), _Settings(settings) {}

    DateTime GetCurrentUtc() const;
    bool HasServerAnchor() const { return _CachedServerUtc.has_value(); }

    // Asks in the background, unless the last answer is fresh or the last attempt too recent.
    void RefreshServerTimeIfNeeded();
    void ClearThrottle();

private:
    double AnchorAge() const;
    Routine FetchServerTime();
    Routine FetchServerTimeWithTimeout();
    void OnFetchFailed(const std::string& reason);

    Fetch _Fetch;
    ServerClockSettings _Settings;
    std::optional<DateTime> _CachedServerUtc;
    double _CachedServerUtcMonotonicAtFetch = 0;
    double _NextAllowedFetchMonotonic = 0;
    double _CurrentBackoffSeconds = 0;
    RoutineSlot _FetchInFlight;
};

} // namespace spades

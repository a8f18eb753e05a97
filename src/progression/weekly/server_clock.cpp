/*
 * Keeps the last server time together with the local reading at which it arrived, and derives the
 * present by adding the seconds since. A refresh starts at most one background fetch and races it
 * against a timeout. Success stores a new anchor, while failure can push the next attempt further
 * out. Reading the time never waits for a fetch: it uses the anchor however old, or the device's
 * clock if there is none.
 */
#include "progression/weekly/server_clock.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/world.h"
#include "foundation/time/time_keeper.h"
#include "services/analytics/analytics_manager.h"

#include <cmath>

namespace spades {
namespace {

constexpr double kShortestTimeout = 0.25;

Routine Delay(double seconds) {
    co_await Wait(seconds);
}

} // namespace

double ServerClock::AnchorAge() const {
    return std::max(0.0, Time().RealNow() - _CachedServerUtcMonotonicAtFetch);
}

DateTime ServerClock::GetCurrentUtc() const {
    return _CachedServerUtc ? _CachedServerUtc->AddSeconds(AnchorAge()) : TimeKeeper::UtcNow();
}

void ServerClock::RefreshServerTimeIfNeeded() {
    const bool fresh = HasServerAnchor() && AnchorAge() <= _Settings.MaxServerCacheAgeSeconds;
    if (fresh || _FetchInFlight.IsRunning() || Time().RealNow() < _NextAllowedFetchMonotonic)
        return;
    // Set before the fetch starts, so that the gap holds whether it succeeds or fails.
    _NextAllowedFetchMonotonic = Time().RealNow() + _Settings.MinFetchIntervalSeconds;
    _FetchInFlight.Replace(FetchServerTimeWithTimeout());
}

// A fetch already in flight is not stopped, and still holds back the next one.
void ServerClock::ClearThrottle() {
    _NextAllowedFetchMonotonic = 0;
    _CurrentBackoffSeconds = 0;
}

Routine ServerClock::FetchServerTime() {
    const DateTime serverUtc = co_await _Fetch();
    _CachedServerUtc = serverUtc.WithKind(DateTimeKind::Utc);
    _CachedServerUtcMonotonicAtFetch = Time().RealNow();
    _CurrentBackoffSeconds = 0;
}

Routine ServerClock::FetchServerTimeWithTimeout() {
    Task<int> race = Race(FetchServerTime(), Delay(std::max(_Settings.ServerRequestTimeoutSeconds, kShortestTimeout)));
    try {
        const int first = co_await race;
        // Index 0 is the fetch; another winner means that the delay ran out first.
        if (first != 0)
            OnFetchFailed("timeout");
    } catch (const std::exception& error) {
        OnFetchFailed(error.what());
    }
}

void ServerClock::OnFetchFailed(const std::string& reason) {
    _CurrentBackoffSeconds = _CurrentBackoffSeconds <= 0
                                 ? _Settings.InitialFetchBackoffSeconds
                                 : std::min(2 * _CurrentBackoffSeconds, _Settings.MaxFetchBackoffSeconds);
    // By default the backoff doubles from 30 s to at most 1800 s. The first four failures in a
    // row, up to 240 s, stay within the 300 s gap already set; the fifth, 480 s, extends it.
    _NextAllowedFetchMonotonic = std::max(_NextAllowedFetchMonotonic, Time().RealNow() + _CurrentBackoffSeconds);
    const Error failure(Format("[WeeklyBossService] Server time fetch failed ({0}). Backoff {1}s.", reason,
                               std::lrint(_CurrentBackoffSeconds)));
    AnalyticsManager::LogException(failure);
}

} // namespace spades

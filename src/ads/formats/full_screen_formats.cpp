/*
 * Adds what sets the three formats apart: when the next request is due, and what happens at show,
 * close and reward. Each IsDue has a DueAt that gives the same answer as a moment in time, so a
 * change to one belongs in the other too. Rewarded accepts its reward before or after the close,
 * while AppOpenAdvert keeps its own expiry and uses no back-off.
 */
#include "ads/formats/full_screen_formats.h"

#include "base/log.h"
#include "engine/world.h"

#include <limits>

namespace spades {
namespace {

constexpr TimeSpan kAppOpenRetryDelay{TimeSpan::TicksPerHour};

} // namespace

void Interstitial::Show() {
    OnInterstitialPreShowEvent.Raise(_Code);
    FullScreenController::Show();
}

bool Rewarded::IsDue(double now) const {
    if (State() == RewardedState::Canceled)
        return !AwaitsLateReward() && SinceLastRequest(now) >= kAdRequestDelay;
    return IsDueWithBackOff(now, FailedTimeout());
}

std::optional<double> Rewarded::DueAt() const {
    if (State() != RewardedState::Canceled)
        return DueWithBackOffAt(FailedTimeout());
    // The later of the two, as IsDue needs both; without a late reward to await, the lowest double
    // leaves the request delay to decide.
    return std::max(AfterLastRequest(kAdRequestDelay), LateRewardEndsAt());
}

// Turns the rest of a game-time wait into steady time: closed at 50 and read at 50.4, the wait
// ends 0.6 s from now.
double Rewarded::LateRewardEndsAt() const {
    if (!AwaitsLateReward())
        return std::numeric_limits<double>::lowest();
    // The wait is in game time, which passes as real time does while the window sleeps.
    return Time().RealNow() + (_ClosedAt + kLateRewardSeconds - Time().Now());
}

bool Rewarded::AwaitsLateReward() const {
    return State() == RewardedState::Canceled && !_WasEarned && Time().Now() - _ClosedAt < kLateRewardSeconds;
}

void Rewarded::OnRewarded() {
    if (std::exchange(_WasEarned, true))
        return;
    _HasRewarded = true;
    // Replaces Showing when the reward comes before the close, and Canceled when it comes after.
    SetState(RewardedState::Rewarded);
}

void Rewarded::OnRewardClaimed() {
    _HasRewarded = false;
    SetState(RewardedState::None);
}

void Rewarded::OnClosed() {
    DestroyAd();
    _ClosedAt = Time().Now();
    // A reward that came first keeps its state, which lasts until OnRewardClaimed.
    if (State() != RewardedState::Rewarded)
        SetState(RewardedState::Canceled);
}

// The state stays Ready past the expiry, so the time is checked here as well.
void AppOpenAdvert::Show() {
    if (Time().RealNow() < _ExpiresAt)
        FullScreenController::Show();
}

bool AppOpenAdvert::IsDue(double now) const {
    switch (State()) {
    case AppOpenAdState::None:
        return true;
    case AppOpenAdState::RequestFailed:
    case AppOpenAdState::ShowFailed:
        return SinceLastRequest(now) >= kAppOpenRetryDelay;
    case AppOpenAdState::Ready:
        return now >= _ExpiresAt;
    default:
        return false;
    }
}

std::optional<double> AppOpenAdvert::DueAt() const {
    switch (State()) {
    case AppOpenAdState::None:
        // Due at once, whatever the clock reads.
        return std::numeric_limits<double>::lowest();
    case AppOpenAdState::RequestFailed:
    case AppOpenAdState::ShowFailed:
        return AfterLastRequest(kAppOpenRetryDelay);
    case AppOpenAdState::Ready:
        return _ExpiresAt;
    default:
        return std::nullopt;
    }
}

void AppOpenAdvert::OnLoaded() {
    _ExpiresAt = Time().RealNow() + TIMEOUT.TotalSeconds();
    Log::Info("AppOpenAd loaded with response : " + NetworkName());
}

void AppOpenAdvert::OnShow() {
    // Restarts the clock, so that after a failed show the hour of waiting counts from the show and
    // not from the request.
    _LastRequestAt = Time().RealNow();
    Log::Info("Showing AppOpenAd.");
}

} // namespace spades

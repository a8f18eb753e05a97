#include "ads/formats/full_screen_formats.h"

#include "base/log.h"
#include "engine/world.h"

namespace spades {

void Interstitial::Show() {
    OnInterstitialPreShowEvent.Raise(_Code);
    FullScreenController::Show();
}

bool Rewarded::IsDue(double now) const {
    if (State() == RewardedState::Canceled)
        return !AwaitsLateReward() && SinceLastRequest(now) >= kAdRequestDelay;
    return IsDueWithBackOff(now, FailedTimeout());
}

bool Rewarded::AwaitsLateReward() const {
    return State() == RewardedState::Canceled && !_WasEarned && Time().Now() - _ClosedAt < kLateRewardSeconds;
}

void Rewarded::OnRewarded() {
    if (std::exchange(_WasEarned, true))
        return;
    _HasRewarded = true;
    SetState(RewardedState::Rewarded);
}

void Rewarded::OnRewardClaimed() {
    _HasRewarded = false;
    SetState(RewardedState::None);
}

void Rewarded::OnClosed() {
    DestroyAd();
    _ClosedAt = Time().Now();
    if (State() != RewardedState::Rewarded)
        SetState(RewardedState::Canceled);
}

void AppOpenAdvert::Show() {
    if (Time().RealNow() < _ExpiresAt)
        FullScreenController::Show();
}

bool AppOpenAdvert::IsDue(double now) const {
    constexpr TimeSpan kRetryDelay{TimeSpan::TicksPerHour};
    switch (State()) {
    case AppOpenAdState::None:
        return true;
    case AppOpenAdState::RequestFailed:
    case AppOpenAdState::ShowFailed:
        return SinceLastRequest(now) >= kRetryDelay;
    case AppOpenAdState::Ready:
        return now >= _ExpiresAt;
    default:
        return false;
    }
}

void AppOpenAdvert::OnLoaded() {
    _ExpiresAt = Time().RealNow() + TIMEOUT.TotalSeconds();
    Log::Info("AppOpenAd loaded with response : " + NetworkName());
}

void AppOpenAdvert::OnShow() {
    _LastRequestAt = Time().RealNow();
    Log::Info("Showing AppOpenAd.");
}

} // namespace spades

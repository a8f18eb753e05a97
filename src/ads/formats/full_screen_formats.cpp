#include "ads/formats/full_screen_formats.h"

#include "base/log.h"
#include "engine/world.h"

namespace spades {

void Interstitial::Show() {
    OnInterstitialPreShowEvent.Raise(_Code);
    FullScreenController::Show();
}

bool Rewarded::IsDue(DateTime now) const {
    if (State() == RewardedState::Canceled)
        return !AwaitsLateReward() && now - _LastRequestTime >= kAdRequestDelay;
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
    if (Time().LocalNow() < _ExpireTime)
        FullScreenController::Show();
}

bool AppOpenAdvert::IsDue(DateTime now) const {
    constexpr TimeSpan kRetryDelay{TimeSpan::TicksPerHour};
    switch (State()) {
    case AppOpenAdState::None:
        return true;
    case AppOpenAdState::RequestFailed:
    case AppOpenAdState::ShowFailed:
        return now - _LastRequestTime >= kRetryDelay;
    case AppOpenAdState::Ready:
        return now >= _ExpireTime;
    default:
        return false;
    }
}

void AppOpenAdvert::OnLoaded() {
    _ExpireTime = Time().LocalNow() + TIMEOUT;
    Log::Info("AppOpenAd loaded with response : " + NetworkName());
}

void AppOpenAdvert::OnShow() {
    _LastRequestTime = Time().LocalNow();
    Log::Info("Showing AppOpenAd.");
}

} // namespace spades

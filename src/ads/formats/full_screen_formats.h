#pragma once

#include "ads/formats/full_screen_controller.h"

namespace spades {

// The advert between rounds and games.
class Interstitial : public FullScreenController<InterstitialState> {
public:
    Interstitial() : FullScreenController(FullScreenKind::Interstitial, "interstitial_network") {}

    void Show() override;
    bool IsDue(double now) const override { return IsDueWithBackOff(now, CappedBackOffAfter(FailedCount())); }
    std::optional<double> DueAt() const override { return DueWithBackOffAt(CappedBackOffAfter(FailedCount())); }

    // With the ad unit, on every call of Show, whether or not there is anything to show.
    Signal<const std::string&> OnInterstitialPreShowEvent;

private:
    void OnFailedToShow() override { SetState(InterstitialState::ShowFailed); }
};

// The advert that the player chooses to watch for a prize. An earned reward waits until it is claimed. Services may
// report the reward just after the advert has closed, so a closed advert keeps waiting for it a moment.
class Rewarded : public FullScreenController<RewardedState> {
public:
    static constexpr double kLateRewardSeconds = 1;

    Rewarded() : FullScreenController(FullScreenKind::Rewarded, "rewarded_network") {}

    bool IsDue(double now) const override;
    std::optional<double> DueAt() const override;
    TimeSpan FailedTimeout() const { return BackOffAfter(FailedCount()); }

    bool HasRewarded() const { return _HasRewarded; }
    void OnRewardClaimed();
    // Closed without its reward, and still in time for it. Meanwhile the show is not answered, and nothing else is
    // requested, since that would drop the reward.
    bool AwaitsLateReward() const;
    // The reading of the steady clock at which that wait ends; a moment long past when there is none.
    double LateRewardEndsAt() const;

private:
    void OnRequested() override { _HasRewarded = _WasEarned = false; }
    void OnRewarded() override;
    void OnClosed() override;

    bool _HasRewarded = false;
    // Stays set after the claim, since one advert earns one reward.
    bool _WasEarned = false;
    // Game time of the close.
    double _ClosedAt = 0;
};

// The advert shown at launch and on the return from the background. It asks for no floor.
class AppOpenAdvert : public FullScreenController<AppOpenAdState> {
public:
    static constexpr TimeSpan TIMEOUT{4 * TimeSpan::TicksPerHour};

    AppOpenAdvert() : FullScreenController(FullScreenKind::AppOpen, "interstitial_network") {}

    void Show() override;
    bool IsDue(double now) const override;
    std::optional<double> DueAt() const override;

private:
    void OnLoaded() override;
    void OnShow() override;

    // A reading of the steady clock.
    double _ExpiresAt = 0;
};

} // namespace spades

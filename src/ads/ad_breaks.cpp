/*
 * Shows interstitial, banner and app-open adverts through the ad manager, each only while its gate
 * in Tamsel is open. The manager's state is read first, so nothing is asked for when no advert is
 * ready or when a banner is already up or on its way.
 */
#include "ads/ad_breaks.h"

#include "ads/ads_manager.h"
#include "ads/music_mute.h"
#include "app/records/tamsel.h"

namespace spades::AdBreaks {
namespace {

constexpr double kBannerCheckSeconds = 3;
constexpr double kReturnAdDelaySeconds = 0.5;

} // namespace

Task<bool> ShowInterstitialIfDue() {
    AdsManager& ads = AdsManager::Instance();
    if (!Tamsel::CanShowInterstitial() || !ads.HasInterstitial())
        co_return false;
    ads.ShowInterstitial();
    // Lives in the coroutine's frame, so it lasts through the wait below and ends with the
    // routine.
    const MusicMute mute;
    co_await WaitWhile([&ads] { return ads.GetInterstitialState() == InterstitialState::Showing; });
    co_return true;
}

Routine KeepBannerUp() {
    AdsManager& ads = AdsManager::Instance();
    for (;;) {
        const BannerState state = ads.GetBannerState();
        if (Tamsel::CanShowBanner() && state != BannerState::Showing && state != BannerState::Requesting)
            ads.RequestBanner({BannerType::FullWidth});
        co_await Wait(kBannerCheckSeconds);
    }
}

Routine ShowReturnAdIfDue(TimeSpan away) {
    AdsManager& ads = AdsManager::Instance();
    // The time away must exceed the limit: with a limit of 5 minutes, exactly 5 shows nothing.
    if (!Tamsel::CanShowBackgroundAOAD() || ads.GetAppOpenAdState() != AppOpenAdState::Ready ||
        away.TotalMinutes() <= Tamsel::Ads()->availability.app_open.background_time_to_show_min)
        co_return;
    co_await Wait(kReturnAdDelaySeconds);
    ads.ShowAppOpenAd();
}

} // namespace spades::AdBreaks

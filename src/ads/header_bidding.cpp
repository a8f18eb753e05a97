/*
 * Starts two bidding services and adds their extras to banner and interstitial requests.
 * Initialize calls StartService until it has succeeded once, then registers callbacks that ask
 * IsReady at each request. That is how a later Initialize can silence or revive a bidder without
 * registering again. The subclasses read their ids from the device settings and fill in the
 * request.
 */
#include "ads/header_bidding.h"

#include "ads/formats/banner.h"
#include "ads/formats/full_screen_formats.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/world.h"
#include "platform/ads/header_bidders.h"
#include "platform/device.h"
#include "services/analytics/analytics_manager.h"

namespace spades {

void HeaderBidder::Initialize(bool isEnabled) {
    _IsEnabled = isEnabled;
    if (!_IsEnabled || _IsInitialized)
        return;
    try {
        _IsInitialized = StartService();
    } catch (const std::exception& error) {
        // After an exception the bidder stays off until Initialize is called with true again. The
        // error is logged and goes no further, so the caller carries on.
        _IsEnabled = false;
        return AnalyticsManager::LogException(Error(Format("[{0}] Initialization failed: {1}", _Name, error.what())));
    }
    if (!_IsInitialized)
        return Log::Error(_Name + " is not properly setup");

    // Reached only once for each bidder, since _IsInitialized turns later calls back at the top. A
    // second registration would run each callback twice.
    World::Get<Banner>().AddExtrasCallback(*this, [this](AdRequest& request) {
        if (IsReady())
            AddBannerExtras(request);
    });
    World::Get<Interstitial>().AddExtrasCallback(*this, [this](AdRequest& request) {
        if (IsReady())
            AddIntExtras(request);
    });
}

bool AmazonManager::StartService() {
    const HeaderBiddingSettings& ids = World::Get<Device>().Settings().HeaderBidding;
    // Trimmed first, so that an id of nothing but blanks counts as missing.
    const std::string appId(Trim(ids.AmazonAppId));
    if (appId.empty())
        return false;
    // Either slot may be empty without stopping the service; requests of that format then go out
    // without these extras.
    _BannerSlotId = Trim(ids.AmazonBannerSlotId);
    _InterstitialSlotId = Trim(ids.AmazonInterstitialSlotId);
    AmazonBidder().Start(
        {.AppId = appId, .Logging = true, .Geolocation = false, .AdNetwork = "AdMob", .TestMode = false});
    World::Current().OnPause.Connect(*this, [](bool paused) { AmazonBidder().SetPaused(paused); });
    return true;
}

void AmazonManager::AddBannerExtras(AdRequest& request) const {
    constexpr int kWidth = 320, kHeight = 50;
    if (!_BannerSlotId.empty())
        request.Extras.push_back(AmazonBidder().BannerExtras(_BannerSlotId, kWidth, kHeight));
}

void AmazonManager::AddIntExtras(AdRequest& request) const {
    if (!_InterstitialSlotId.empty())
        request.Extras = {AmazonBidder().InterstitialExtras(_InterstitialSlotId)};
}

bool PubMaticManager::StartService() {
    const std::string storeUrl(Trim(World::Get<Device>().Settings().App.StorePage));
    if (storeUrl.empty())
        return false;
    PubMaticBidder().Start({.StoreUrl = storeUrl, .IsPaidApplication = false, .LogEverything = true});
    return true;
}

void PubMaticManager::AddBannerExtras(AdRequest& request) const {
    // Appended, so extras that are already in the request stay.
    request.Extras.push_back(PubMaticBidder().BannerExtras(/*convertSize=*/false, /*testMode=*/false));
}

void PubMaticManager::AddIntExtras(AdRequest& request) const {
    request.Extras.push_back(PubMaticBidder().InterstitialExtras(/*testMode=*/false));
}

} // namespace spades

/*
 * Connects the advertising classes to the record store and starts them. StartAds gives the ad
 * manager and its request log the adapters through which they read and save their records. The
 * bidders start enabled and are initialised again, with their remote switch, when their registered
 * action runs. ShowColdStartAd works on the manager that StartAds has initialised.
 */
#include "ads/ads_startup.h"

#include "ads/ad_analytics_helper.h"
#include "ads/ad_logger.h"
#include "ads/ads_manager.h"
#include "ads/header_bidding.h"
#include "app/records/tamsel.h"
#include "services/backend/requests.h"

namespace spades::AdsStartup {
namespace {

class AdManagerDataProvider : public IAdManagerDataProvider {
public:
    const AdKpvConfig& GetKpvConfig() override { return Tamsel::AdKpvConfig().Value(); }
    AdKvpData& GetKvpData() override { return Tamsel::AdKvpData().Edit(); }
    std::string GetCountryCode() override { return Tamsel::NetCountryCode().Value(); }
    void Save() override { Tamsel::ScheduleSave(); }
};

class AdRequestDataProvider : public IAdRequestDataProvider {
public:
    AdRequestData& GetAdRequestData() override { return Tamsel::AdRequestData().Edit(); }
    std::string GetAdjustNetworkName() override { return Tamsel::AdjustCampaignName().Value(); }
    int GetSessionCount() override { return Tamsel::SessionCount().Value(); }
    void Save() override { Tamsel::ScheduleSave(); }
};

// The pointer to member picks the switch, and the configuration is read when the action runs, not
// when it is registered. The bidder is captured by reference, so it must outlive the registration.
void StartBidder(HeaderBidder& bidder, bool RC_Ads::*remoteSwitch) {
    Tamsel::RegisterAction(bidder, [&bidder, remoteSwitch] { bidder.Initialize(Tamsel::Ads().Value().*remoteSwitch); });
    bidder.Initialize(true);
}

void ReportAdSettings(bool) {
    Requests::UpdateAdSettings(IsSettled(ConsentService().Status()), "").SendRequest();
}

} // namespace

void StartAmazon() {
    StartBidder(World::Get<AmazonManager>(), &RC_Ads::enable_amazon_sdk);
}

void StartPubMatic() {
    StartBidder(World::Get<PubMaticManager>(), &RC_Ads::enable_pubmatic_sdk);
}

void StartAds() {
    AdsManager& ads = AdsManager::Instance();
    // Connected before Initialize, so that a signal raised during that call still reaches the
    // report.
    ads.OnInitialize.Connect(ads, ReportAdSettings);
    ads.Initialize(std::make_unique<AdManagerDataProvider>(), Tamsel::CmpConsent()->time_since_last_popup_minutes,
                   AdsManager::MEDIATOR::ADMOB, {.AppOpen = Tamsel::CanShowColdStartAOAD()});
    ads.Self().Add<AdLogger>().Initialize(std::make_unique<AdRequestDataProvider>());
    AdAnalyticsHelper::Instance();
}

Routine ShowColdStartAd() {
    if (!Tamsel::CanShowColdStartAOAD())
        co_return;
    AdsManager& ads = AdsManager::Instance();
    const double deadline = Time().RealNow() + Tamsel::Ads()->availability.app_open.splash_timeout;
    co_await WaitUntil(
        [&] { return ads.GetAppOpenAdState() == AppOpenAdState::Ready || Time().RealNow() >= deadline; });
    // Also reached when the time has run out. The wait below ends at once unless an advert is then
    // showing.
    ads.ShowAppOpenAd();
    co_await WaitWhile([&] { return ads.GetAppOpenAdState() == AppOpenAdState::Showing; });
}

} // namespace spades::AdsStartup

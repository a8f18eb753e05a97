/*
 * Starts advertising in a fixed order and then passes the game's calls on to the formats and the
 * scheduler. Initialize builds the floors and the scheduler and asks for consent; once that
 * settles, InitializeAds sets up the floors, the earnings record and the ad units, and starts the
 * scheduler loop. Calls to request, hide or show that are guarded by _IsInitialized are dropped
 * before that point, not queued. Each payment runs through OnPaidEvent, which updates the total
 * before it tells listeners and re-evaluates the floor.
 */
#include "ads/ads_manager.h"

#include "base/text.h"
#include "platform/device.h"
#include "services/analytics/analytics_manager.h"

namespace spades {

void UserLVT::UpdateLVT(std::int64_t micros) {
    // Stops at the largest value instead of overflowing. With the total 5 below the maximum and 10
    // to add, the total is first lowered to 10 below it and ends exactly at the maximum. Zero and
    // negative amounts are ignored.
    if (micros > 0)
        _lvt = std::min(_lvt, std::numeric_limits<std::int64_t>::max() - micros) + micros;
}

// The one list of events that Initialize clears and UnRegisterCallbacks disconnects. An event left
// out here would keep its listeners through both.
void AdsManager::ForEachEvent(auto visit) {
    visit(_Banner.OnStateChange);
    visit(_Banner.OnBannerSizeChange);
    visit(_Interstitial.OnStateChange);
    visit(_Interstitial.OnInterstitialPreShowEvent);
    visit(_Rewarded.OnStateChange);
    visit(_AppOpenAd.OnStateChange);
}

void AdsManager::Initialize(std::unique_ptr<IAdManagerDataProvider> provider, int consentIntervalMinutes,
                            MEDIATOR mediator, AdUpdates updates) {
    if (_Scheduler)
        throw Error("[AdsManager] Initialize was called twice");
    _Mediator = mediator;
    // The scheduler keeps a reference to the floors, so they are created first and must stay in
    // place as long as it exists.
    _Scheduler.emplace(_Floors.emplace(std::move(provider)), updates);
    // The scheduler has just connected to OnChanged of the controllers. That event is not in the
    // list, so those connections survive.
    ForEachEvent([](auto& event) { event.Clear(); });

    _Consent.OnSettled.Connect(*this, [this] { StartRoutine(InitializeAds()); });
    _Consent.OnPersonalizedAdsAllowed.Connect(*this, [this] {
        _Banner.ForceUpdate();
        _Interstitial.ForceUpdate();
        _Rewarded.ForceUpdate();
    });
    // Called last, so that both handlers are connected even if consent settles during the call.
    _Consent.HandleCMPConsentAndInitialize(consentIntervalMinutes);
}

bool AdsManager::IsInitialized() {
    return HasInstance() && Instance()._IsInitialized;
}

Routine AdsManager::InitializeAds() {
    co_await _Floors->SetupFloors();
    InitializeUserLVT();
    // With another mediator the formats get no unit and are not served, but the manager still
    // counts as initialised.
    if (_Mediator == MEDIATOR::ADMOB) {
        MobileAds().Initialize();
        InitializeFormats();
    }
    StartRoutine(RunScheduler());
    StartRoutine(_Floors->EvaluateElapsedTime());
    // Set before the signal is raised, so a listener can request or show an advert straight away.
    _IsInitialized = true;
    OnInitialize.Raise(true);
}

void AdsManager::InitializeUserLVT() {
    _UserLVT = UserLVT::LoadOrReset(
        UserLVT::FileName,
        AnalyticsManager::FailureReporter("[AdsManager] Failed to load lifetime value data: {0} -> {1}"));
    const auto listen = [this](AdController& ad, AdFormat format) {
        // The format is bound as the first argument, because the event data does not say which
        // controller raised it.
        ad.OnUserLVTPaidEvent.Connect(*this, std::bind_front(&AdsManager::OnPaidEvent, this, format));
    };
    listen(_Banner, AdFormat::BANNER);
    listen(_Interstitial, AdFormat::INTERSTITIAL);
    listen(_Rewarded, AdFormat::REWARDED);
    listen(_AppOpenAd, AdFormat::APPOPEN);
}

// A format whose unit is blank is never served.
void AdsManager::InitializeFormats() {
    const AdSettings& units = World::Get<Device>().Settings().Ads;
    _Banner.Initialize(std::string(Trim(units.BannerUnitId)));
    _Interstitial.Initialize(std::string(Trim(units.InterstitialUnitId)));
    _Rewarded.Initialize(std::string(Trim(units.RewardedUnitId)));
    _AppOpenAd.Initialize(std::string(Trim(units.AppOpenUnitId)));
}

Routine AdsManager::RunScheduler() {
    try {
        for (;;) {
            // In every frame that runs, and while the window sleeps at the scheduler's next deadline.
            co_await NextFrameWithin(_Scheduler->SecondsUntilDue(Time().RealNow()));
            _Scheduler->Step();
        }
    } catch (const std::exception& error) {
        // The loop does not resume after an exception: no further advert is scheduled in this run,
        // and an open rewarded show is no longer answered.
        AnalyticsManager::LogException(error);
    }
}

void AdsManager::OnPaidEvent(AdFormat format, const UserLVTPaidEventData& data) {
    _UserLVT.UpdateLVT(data.ammount);
    _UserLVT.Save();
    // Raised after the update, so listeners see a total that includes this payment.
    OnUserLVTChanged.Raise({data, _UserLVT._lvt, format});
    // The floor is evaluated for every format, as the call stands first in the condition. Only a
    // changed banner floor replaces the advert on screen.
    if (_Floors->EvaluateFloorOnAdPaid(format, data.ammount) && format == AdFormat::BANNER)
        _Scheduler->OnBannerFloorChanged();
}

void AdsManager::RequestBanner(BannerRequestInfo info) {
    if (_IsInitialized)
        _Scheduler->RequestBanner(info);
}

void AdsManager::HideBanner() {
    if (_IsInitialized)
        _Scheduler->HideBanner();
}

void AdsManager::ShowInterstitial() {
    if (_IsInitialized)
        _Interstitial.Show();
}

// Before initialisation neither callback is called.
void AdsManager::ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel) {
    if (_IsInitialized)
        _Scheduler->ShowRewarded(std::move(onReward), std::move(onCancel));
}

void AdsManager::ShowPrivacyOptionsForm(std::string origin, AdConsent::FormCompletion completion) {
    _Consent.ShowPrivacyOptionsForm(std::move(origin), std::move(completion));
}

void AdsManager::RegisterBannerCallback(const Owner& owner, std::function<void(BannerState)> callback) {
    _Banner.OnStateChange.Connect(owner, std::move(callback));
}

void AdsManager::RegisterBannerSizeCallback(const Owner& owner, std::function<void(Vec2)> callback) {
    _Banner.OnBannerSizeChange.Connect(owner, std::move(callback));
}

void AdsManager::RegisterInterstitialCallback(const Owner& owner, std::function<void(InterstitialState)> callback) {
    _Interstitial.OnStateChange.Connect(owner, std::move(callback));
}

void AdsManager::RegisterInterstitialPreShowCallback(const Owner& owner,
                                                     std::function<void(const std::string&)> callback) {
    _Interstitial.OnInterstitialPreShowEvent.Connect(owner, std::move(callback));
}

void AdsManager::RegisterRewardedCallback(const Owner& owner, std::function<void(RewardedState)> callback) {
    _Rewarded.OnStateChange.Connect(owner, std::move(callback));
}

void AdsManager::RegisterAppOpenAdCallback(const Owner& owner, std::function<void(AppOpenAdState)> callback) {
    _AppOpenAd.OnStateChange.Connect(owner, std::move(callback));
}

// Leaves OnInitialize and OnUserLVTChanged alone, since ForEachEvent does not visit them.
void AdsManager::UnRegisterCallbacks(const Owner& owner) {
    ForEachEvent([&owner](auto& event) { event.Disconnect(owner); });
}

} // namespace spades

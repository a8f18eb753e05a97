#pragma once

#include "ads/ad_scheduler.h"
#include "ads/consent/ad_consent.h"
#include "foundation/singletons/scene_singleton.h"

namespace spades {

// The save file "user_lvt": what all of this player's impressions have earned, in micros of whichever currency.
struct UserLVT : PersistentDataHelper<UserLVT> {
    static constexpr std::string_view FileName = "user_lvt";

    std::int64_t _lvt = 0;
    SPADES_RECORD(_lvt)

    // The value only grows.
    void UpdateLVT(std::int64_t micros);
};

// The one entry through which the game shows adverts and asks after them. The game decides when to show one; the
// manager gathers consent, starts the ad service and from then on keeps adverts loaded. Until then, and when starting
// fails, it simply has none.
class AdsManager : public SceneSingleton<AdsManager> {
public:
    // Only ADMOB serves anything.
    enum class MEDIATOR { ADMOB, APPLOVIN };

    // Once per run. State listeners that were registered earlier are dropped.
    void Initialize(std::unique_ptr<IAdManagerDataProvider> provider, int consentIntervalMinutes, MEDIATOR mediator,
                    AdUpdates updates);
    static bool IsInitialized();

    // The banner stays wanted, and is loaded again and again, until it is hidden.
    void RequestBanner(BannerRequestInfo info = {});
    void HideBanner();
    BannerState GetBannerState() const { return _Banner.State(); }

    bool HasInterstitial() const { return GetInterstitialState() == InterstitialState::Ready; }
    InterstitialState GetInterstitialState() const { return _Interstitial.State(); }
    void ShowInterstitial();

    bool HasRewarded() const { return GetRewardedState() == RewardedState::Ready; }
    RewardedState GetRewardedState() const { return _Rewarded.State(); }
    // Once the manager is initialised, every call ends in exactly one of the two callbacks. Screens use
    // RewardedAdButton.
    void ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel);

    AppOpenAdState GetAppOpenAdState() const { return _AppOpenAd.State(); }
    void ShowAppOpenAd() { _AppOpenAd.Show(); }

    // A listener ends with its owner, or when the owner is unregistered.
    void RegisterBannerCallback(const Owner& owner, std::function<void(BannerState)> callback);
    void RegisterBannerSizeCallback(const Owner& owner, std::function<void(Vec2)> callback);
    void RegisterInterstitialCallback(const Owner& owner, std::function<void(InterstitialState)> callback);
    void RegisterInterstitialPreShowCallback(const Owner& owner, std::function<void(const std::string&)> callback);
    void RegisterRewardedCallback(const Owner& owner, std::function<void(RewardedState)> callback);
    void RegisterAppOpenAdCallback(const Owner& owner, std::function<void(AppOpenAdState)> callback);
    void UnRegisterCallbacks(const Owner& owner);

    PrivacyOptionsRequirementStatus PrivacyConsentStatus() const { return ConsentService().PrivacyOptionsStatus(); }
    bool IsConsentRequiredForRewarded() const { return _Consent.IsConsentRequiredForRewarded(); }
    void ShowPrivacyOptionsForm(std::string origin, AdConsent::FormCompletion completion = nullptr);

    // Raised once, with true.
    Signal<bool> OnInitialize;
    // After every paid impression.
    Signal<const UserLVTChangedData&> OnUserLVTChanged;

private:
    Routine InitializeAds();
    void InitializeUserLVT();
    void InitializeFormats();
    Routine RunScheduler();
    void OnPaidEvent(AdFormat format, const UserLVTPaidEventData& data);
    void ForEachEvent(auto visit);

    Banner& _Banner = World::Get<Banner>();
    Interstitial& _Interstitial = World::Get<Interstitial>();
    Rewarded& _Rewarded = World::Get<Rewarded>();
    AppOpenAdvert& _AppOpenAd = World::Get<AppOpenAdvert>();

    MEDIATOR _Mediator = MEDIATOR::ADMOB;
    bool _IsInitialized = false;
    UserLVT _UserLVT;
    AdConsent _Consent;
    std::optional<PriceFloors> _Floors;
    std::optional<AdScheduler> _Scheduler;
};

} // namespace spades

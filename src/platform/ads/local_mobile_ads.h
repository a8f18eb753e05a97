#pragma once

#include "platform/ads/mobile_ads.h"

namespace spades {

// An ad service on this machine, which shows placeholders. It answers a request after a short delay, and fills it
// when the floor asked for is within the market price, which is then what each impression pays. The settings under
// "Ads" say what that price is, and can deny every fill or fail every show.
class LocalMobileAds : public IMobileAds, private Owner {
public:
    void Initialize() override { _IsInitialized = true; }
    void Load(FullScreenKind kind, const std::string& unit, const AdRequest& request,
              LoadCompletion completion) override;
    std::shared_ptr<IBannerView> CreateBanner(const std::string& unit, BannerRequestInfo info) override;

    // Why the request gets no advert; nothing when it fills.
    std::optional<AdError> Refusal(const AdRequest& request) const;

private:
    bool _IsInitialized = false;
};

} // namespace spades

#pragma once

#include "platform/ads/mobile_ads.h"

namespace spades {

// Lets an outside service bid for banners and interstitials. The service is started once; from then on, while the
// bidder is enabled, its extras are added to each request just before it is loaded.
class HeaderBidder : public Owner {
public:
    // A later call switches the bidder on or off, and tries again if the service has not started.
    void Initialize(bool isEnabled);
    bool IsReady() const { return _IsInitialized && _IsEnabled; }

protected:
    explicit HeaderBidder(std::string name) : _Name(std::move(name)) {}

    // False when its settings are missing.
    virtual bool StartService() = 0;
    virtual void AddBannerExtras(AdRequest& request) const = 0;
    virtual void AddIntExtras(AdRequest& request) const = 0;

private:
    std::string _Name;
    bool _IsInitialized = false;
    bool _IsEnabled = false;
};

// The world has one of each, reached with World::Get. This one must start first, since its interstitial extras
// replace those before them.
class AmazonManager : public HeaderBidder {
public:
    AmazonManager() : HeaderBidder("AmazonManager") {}

private:
    bool StartService() override;
    void AddBannerExtras(AdRequest& request) const override;
    void AddIntExtras(AdRequest& request) const override;

    std::string _BannerSlotId;
    std::string _InterstitialSlotId;
};

class PubMaticManager : public HeaderBidder {
public:
    PubMaticManager() : HeaderBidder("PubMaticManager") {}

private:
    bool StartService() override;
    void AddBannerExtras(AdRequest& request) const override;
    void AddIntExtras(AdRequest& request) const override;
};

} // namespace spades

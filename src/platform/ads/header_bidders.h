#pragma once

#include "platform/ads/mobile_ads.h"

#include <string>

// The two services that bid for banners and interstitials. Each is started once, which throws when it fails, and from
// then on makes the extras that bring its bid into a request.
namespace spades {

class IAmazonBidder {
public:
    struct Setup {
        std::string AppId;
        bool Logging = false;
        bool Geolocation = false;
        std::string AdNetwork;
        bool TestMode = false;
    };

    virtual ~IAmazonBidder() = default;

    virtual void Start(const Setup& setup) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual MediationExtras BannerExtras(const std::string& slotId, int width, int height) const = 0;
    virtual MediationExtras InterstitialExtras(const std::string& slotId) const = 0;
};

class IPubMaticBidder {
public:
    struct Setup {
        std::string StoreUrl;
        bool IsPaidApplication = false;
        bool LogEverything = false;
    };

    virtual ~IPubMaticBidder() = default;

    virtual void Start(const Setup& setup) = 0;
    virtual MediationExtras BannerExtras(bool convertSize, bool testMode) const = 0;
    virtual MediationExtras InterstitialExtras(bool testMode) const = 0;
};

// The world's services: the local stand-ins, unless others were installed.
IAmazonBidder& AmazonBidder();
IPubMaticBidder& PubMaticBidder();

} // namespace spades

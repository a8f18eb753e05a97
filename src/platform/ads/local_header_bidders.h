#pragma once

#include "platform/ads/header_bidders.h"

// Header bidders on this machine. They make extras that say what was asked for, and the setting
// HeaderBidding.FailToStart makes them refuse to start.
namespace spades {

class LocalAmazonBidder : public IAmazonBidder {
public:
    void Start(const Setup& setup) override;
    void SetPaused(bool paused) override { _IsPaused = paused; }
    MediationExtras BannerExtras(const std::string& slotId, int width, int height) const override;
    MediationExtras InterstitialExtras(const std::string& slotId) const override;

    bool IsPaused() const { return _IsPaused; }

private:
    std::string _AppId;
    bool _IsPaused = false;
};

class LocalPubMaticBidder : public IPubMaticBidder {
public:
    void Start(const Setup& setup) override;
    MediationExtras BannerExtras(bool convertSize, bool testMode) const override;
    MediationExtras InterstitialExtras(bool testMode) const override;

private:
    std::string _StoreUrl;
};

} // namespace spades

/*
 * Builds the extras of two header bidders from the call's arguments and from what Start kept.
 * Start has to come first: it throws when the settings say so, and otherwise stores the
 * application id or store address that the later extras repeat. The two accessors install a local
 * bidder when the world holds none.
 */
#include "platform/ads/local_header_bidders.h"

#include "base/error.h"
#include "base/text.h"
#include "engine/world.h"
#include "platform/device.h"

namespace spades {
namespace {

void FailIfTold() {
    if (World::Get<Device>().Settings().HeaderBidding.FailToStart)
        throw Error("The bidder cannot be reached.");
}

} // namespace

void LocalAmazonBidder::Start(const Setup& setup) {
    // The check comes before the assignment, so a refused start leaves the stored id as it was.
    FailIfTold();
    _AppId = setup.AppId;
}

MediationExtras LocalAmazonBidder::BannerExtras(const std::string& slotId, int width, int height) const {
    // A width of 320 and a height of 50 give the size "320x50".
    return {"amazon",
            {{"type", "banner"}, {"app", _AppId}, {"slot", slotId}, {"size", Format("{0}x{1}", width, height)}}};
}

MediationExtras LocalAmazonBidder::InterstitialExtras(const std::string& slotId) const {
    return {"amazon", {{"type", "interstitial"}, {"app", _AppId}, {"slot", slotId}}};
}

void LocalPubMaticBidder::Start(const Setup& setup) {
    FailIfTold();
    _StoreUrl = setup.StoreUrl;
}

MediationExtras LocalPubMaticBidder::BannerExtras(bool convertSize, bool testMode) const {
    return {"pubmatic",
            {{"type", "banner"}, {"store", _StoreUrl}, {"convert", TextOf(convertSize)}, {"test", TextOf(testMode)}}};
}

MediationExtras LocalPubMaticBidder::InterstitialExtras(bool testMode) const {
    return {"pubmatic", {{"type", "interstitial"}, {"store", _StoreUrl}, {"test", TextOf(testMode)}}};
}

IAmazonBidder& AmazonBidder() {
    IAmazonBidder* installed = World::Find<IAmazonBidder>();
    return installed ? *installed : World::Install<IAmazonBidder, LocalAmazonBidder>();
}

IPubMaticBidder& PubMaticBidder() {
    IPubMaticBidder* installed = World::Find<IPubMaticBidder>();
    return installed ? *installed : World::Install<IPubMaticBidder, LocalPubMaticBidder>();
}

} // namespace spades

#pragma once

#include "foundation/singletons/scene_singleton.h"

namespace spades {

// Turns the state changes of the four ad formats into analytics events: each request with its outcome and how long it
// took, each show, and how a rewarded advert ended. It listens from the moment the ad manager is initialised.
class AdAnalyticsHelper : public SceneSingleton<AdAnalyticsHelper> {
public:
    bool ReportBanners = true;
    bool ReportInterstitials = true;
    bool ReportRewarded = true;
    bool ReportAppOpen = true;

private:
    void Initialize() override { StartRoutine(ListenOnceAdsStart()); }
    Routine ListenOnceAdsStart();
};

} // namespace spades

/*
 * Waits for the ad manager to initialise, then connects one listener for each format whose Report
 * flag is set. Each state change goes to Report together with the events of its format, and is
 * logged with the error text or the milliseconds since the request where these apply. A state
 * without a branch in Report logs nothing.
 */
#include "ads/ad_analytics_helper.h"

#include "ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

using AnalyticsManager::LogEvent;
using enum AnalyticsParam;

struct FormatEvents {
    AnalyticsEvent RequestStatus;
    AnalyticsEvent Shown;
    // Stays None for banners, since the branches that log it are compiled out for them.
    AnalyticsEvent ShowStatus = AnalyticsEvent::None;
};

std::string ErrorText(const AdController& ad) {
    return ad.ErrorCode() + " - " + ad.ErrorMessage();
}

std::int64_t MillisecondsSinceRequest(const AdController& ad) {
    return ad.SinceLastRequest(Time().RealNow()).WholeMilliseconds();
}

template <class EState>
void Report(const AdController& ad, const FormatEvents& events, EState state) {
    // Reports filter on this spelling.
    if (state == EState::Requesting)
        LogEvent(events.RequestStatus, {{TYPE, "RESQUESTED"}});
    if (state == EState::RequestFailed)
        LogEvent(events.RequestStatus,
                 {{TYPE, "FAILED"}, {ERROR, ErrorText(ad)}, {TIME_FAILED, MillisecondsSinceRequest(ad)}});
    if (state == EState::Showing)
        LogEvent(events.Shown);
    // Resolved per state type, so BannerState need not have Ready or ShowFailed for this template
    // to compile.
    if constexpr (!std::is_same_v<EState, BannerState>) {
        if (state == EState::Ready)
            LogEvent(events.RequestStatus, {{TYPE, "SUCCESS"}, {TIME_SUCCESS, MillisecondsSinceRequest(ad)}});
        if (state == EState::ShowFailed)
            LogEvent(events.ShowStatus, {{ERROR, ErrorText(ad)}, {TYPE, "FAILED"}});
    }
    if constexpr (std::is_same_v<EState, RewardedState>) {
        if (state == EState::Rewarded || state == EState::Canceled)
            LogEvent(events.ShowStatus, {{TYPE, state == EState::Rewarded ? "FINISHED" : "CANCELED"}});
    }
}

template <class Controller>
void Listen(const Owner& owner, FormatEvents events) {
    Controller& ad = World::Get<Controller>();
    // The events are copied into the handler because the parameter is gone once this function
    // returns. The controller is held by reference and must outlive the connection.
    ad.OnStateChange.Connect(owner, [&ad, events](auto state) { Report(ad, events, state); });
}

} // namespace

Routine AdAnalyticsHelper::ListenOnceAdsStart() {
    using Event = AnalyticsEvent;
    // AdsManager::Initialize clears the state listeners of the formats, so a connection made
    // before it would be lost.
    co_await WaitUntil([] { return AdsManager::IsInitialized(); });
    if (ReportBanners)
        Listen<Banner>(*this, {Event::BANNER_REQUEST_STATUS, Event::BANNER_SHOWN});
    if (ReportInterstitials)
        Listen<Interstitial>(
            *this, {Event::INTERSTITIAL_REQUEST_STATUS, Event::INTERSTITIAL_SHOWN, Event::INTERSTITIAL_SHOW_STATUS});
    if (ReportRewarded)
        Listen<Rewarded>(*this, {Event::REWARDED_REQUEST_STATUS, Event::REWARDED_SHOWN, Event::REWARDED_SHOW_STATUS});
    if (ReportAppOpen)
        Listen<AppOpenAdvert>(*this, {Event::APPOPEN_REQUEST_STATUS, Event::APPOPEN_SHOWN, Event::APPOPEN_SHOW_STATUS});
}

} // namespace spades

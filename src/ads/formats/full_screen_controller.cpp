/*
 * Carries one full-screen advert from request to close for the three formats instantiated at the
 * end. Request drops the held advert and starts a load; OnLoadCompleted records a failure or
 * passes the advert to Hold, which wires its signals; Show puts it on screen, and OnClosed or
 * OnFailedToShow lets it go. Two owners decide which callbacks still count: _CurrentRequest for
 * the load and the reward, _AdHandlers for the signals of the held advert. The state tells
 * WaitInState how long the next request has to wait.
 */
#include "ads/formats/full_screen_controller.h"

#include "base/saturating.h"
#include "engine/world.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

// Counted from the request and not from its answer, so the time spent loading is part of the age.
constexpr TimeSpan kExpiryAge{45 * TimeSpan::TicksPerMinute};

} // namespace

template <class EState>
void FullScreenController<EState>::Initialize(std::string code) {
    this->SetUnit(std::move(code));
    this->SetState(EState::None);
}

template <class EState>
void FullScreenController<EState>::Request(std::string key, int value) {
    this->NoteRequest(std::move(key), value);
    _CurrentRequest.emplace();
    OnRequested();
    // Set before Load, since OnLoadCompleted drops an answer that comes in any other state, even
    // one given within the call.
    this->SetState(EState::Requesting);
    DestroyAd();
    MobileAds().Load(_Kind, this->_Code, this->BuildRequest(),
                     _CurrentRequest->Guard(std::bind_front(&FullScreenController::OnLoadCompleted, this)));
}

template <class EState>
void FullScreenController<EState>::OnLoadCompleted(std::shared_ptr<IFullScreenAd> ad,
                                                   const std::optional<AdError>& error) {
    // A second answer to the same request passes the guard, but finds Ready or RequestFailed here.
    if (this->State() != EState::Requesting)
        return;
    if (error || !ad) {
        if (error)
            this->NoteError(*error);
        else
            this->_ErrorCode = this->_ErrorMessage = "Error null";
        return this->SetState(EState::RequestFailed);
    }
    // The advert is held first because the response is read from it. OnLoaded runs before Ready is
    // set, so AppOpenAdvert has its new expiry by the time the state allows a show.
    Hold(std::move(ad));
    this->_Response = _Ad->Response().value_or(AdResponseInfo());
    _FailedCount = 0;
    OnLoaded();
    this->SetState(EState::Ready);
}

template <class EState>
void FullScreenController<EState>::Hold(std::shared_ptr<IFullScreenAd> ad) {
    _Ad = std::move(ad);
    // The signals hang on an owner of their own, so that DestroyAd can cut them off while the
    // controller lives on.
    const Owner& handlers = _AdHandlers.emplace();
    _Ad->OnOpened.Connect(handlers, [this] {
        if (const std::optional<AdResponseInfo> response = _Ad->Response())
            AnalyticsManager::SetCustomKey(_CrashKey, response->AdapterClassName);
    });
    _Ad->OnClosed.Connect(handlers, [this] { OnClosed(); });
    _Ad->OnFailedToShow.Connect(handlers, [this] { OnFailedToShow(); });
    _Ad->OnPaid.Connect(handlers, [this](const AdValue& value) { this->OnPaidEvent(value); });
}

template <class EState>
void FullScreenController<EState>::Show() {
    // The copy keeps the advert alive through ad->Show, even if a signal raised in that call leads
    // to DestroyAd and empties _Ad.
    const std::shared_ptr<IFullScreenAd> ad = _Ad;
    if (this->State() != EState::Ready || !ad || !ad->CanShow())
        return;
    OnShow();
    // Set before ad->Show, so that a close or a failure raised within that call has the last word
    // on the state.
    this->SetState(EState::Showing);
    // Guarded by the request and not by _AdHandlers: the close resets those handlers, and a reward
    // reported after it must still reach Rewarded.
    ad->Show(_CurrentRequest->Guard([this] { OnRewarded(); }));
}

template <class EState>
void FullScreenController<EState>::OnClosed() {
    DestroyAd();
    this->SetState(EState::None);
}

template <class EState>
void FullScreenController<EState>::OnFailedToShow() {
    DestroyAd();
    this->SetState(EState::ShowFailed);
}

template <class EState>
void FullScreenController<EState>::OnFailed() {
    // At the largest int the count stays where it is instead of overflowing.
    _FailedCount = SaturatingAdd(_FailedCount, 1);
    this->SetState(EState::Failed);
}

template <class EState>
void FullScreenController<EState>::OnNothingToRequest() {
    this->_LastRequestAt = Time().RealNow();
    // An advert that is ready can still be shown, so finding no floor does not count as a failure
    // then.
    if (this->State() != EState::Ready)
        OnFailed();
}

template <class EState>
std::optional<TimeSpan> FullScreenController<EState>::WaitInState(TimeSpan backOff) const {
    switch (this->State()) {
    case EState::None:
    case EState::RequestFailed:
    case EState::ShowFailed:
        return kAdRequestDelay;
    case EState::Ready:
        return kExpiryAge;
    case EState::Failed:
        return backOff;
    // Requesting and Showing end through callbacks and not through time, so they have no wait.
    default:
        return std::nullopt;
    }
}

template <class EState>
bool FullScreenController<EState>::IsDueWithBackOff(double now, TimeSpan backOff) const {
    const std::optional<TimeSpan> wait = WaitInState(backOff);
    const TimeSpan elapsed = this->SinceLastRequest(now);
    // An advert that is ready is replaced once it is older than its age of expiry.
    return wait && (this->State() == EState::Ready ? elapsed > *wait : elapsed >= *wait);
}

// With the last request at 100 s and an advert ready, this gives 2800 s, which is 100 plus 45
// times 60.
template <class EState>
std::optional<double> FullScreenController<EState>::DueWithBackOffAt(TimeSpan backOff) const {
    const std::optional<TimeSpan> wait = WaitInState(backOff);
    return wait ? std::optional(this->AfterLastRequest(*wait)) : std::nullopt;
}

template <class EState>
void FullScreenController<EState>::DestroyAd() {
    // The handlers go first, so that releasing the advert cannot call back into the controller.
    // The exchange empties _Ad before Release runs.
    _AdHandlers.reset();
    this->Release(std::exchange(_Ad, nullptr));
}

// The method bodies are visible only here, so a format with a new state type needs its own line to
// link.
template class FullScreenController<InterstitialState>;
template class FullScreenController<RewardedState>;
template class FullScreenController<AppOpenAdState>;

} // namespace spades

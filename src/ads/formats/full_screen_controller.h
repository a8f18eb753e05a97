#pragma once

#include "ads/formats/ad_controller.h"

namespace spades {

// The life of an advert that covers the screen: requested, ready, shown, gone. Callbacks that belong to an earlier
// request, or that come a second time, are ignored. Each format states what it does differently.
template <class EState>
class FullScreenController : public AdStateMachine<EState> {
public:
    void Initialize(std::string code);
    // Replaces whatever advert is held.
    void Request(std::string key, int value);
    // Nothing happens unless an advert is ready and can be shown.
    virtual void Show();

    // Whether the next request should go out.
    // Now is a reading of the steady clock.
    virtual bool IsDue(double now) const = 0;
    // The reading of the steady clock from which IsDue holds, as far as time alone decides it; nothing while only a
    // change of state can.
    virtual std::optional<double> DueAt() const = 0;

    // The search through the floors found no advert.
    void OnFailed();
    // The same, when there was not even a floor to ask for. The back-off then counts from now.
    void OnNothingToRequest();
    int FailedCount() const { return _FailedCount; }

protected:
    // The crash key names the network of the advert on screen.
    FullScreenController(FullScreenKind kind, std::string crashKey) : _Kind(kind), _CrashKey(std::move(crashKey)) {}

    // The schedule of the formats that search through floors.
    bool IsDueWithBackOff(double now, TimeSpan backOff) const;
    std::optional<double> DueWithBackOffAt(TimeSpan backOff) const;
    void DestroyAd();

    virtual void OnRequested() {}
    virtual void OnLoaded() {}
    virtual void OnShow() { this->ForceUpdate(); }
    virtual void OnRewarded() {}
    virtual void OnClosed();
    virtual void OnFailedToShow();

private:
    // How long after the last request the next one goes out, in the present state.
    std::optional<TimeSpan> WaitInState(TimeSpan backOff) const;
    void OnLoadCompleted(std::shared_ptr<IFullScreenAd> ad, const std::optional<AdError>& error);
    void Hold(std::shared_ptr<IFullScreenAd> ad);

    FullScreenKind _Kind;
    std::string _CrashKey;
    int _FailedCount = 0;
    // Stands for the latest request, so that its callbacks end when another is made.
    std::optional<Owner> _CurrentRequest;
    std::shared_ptr<IFullScreenAd> _Ad;
    std::optional<Owner> _AdHandlers;
};

} // namespace spades

#pragma once

#include "ads/model/paid_event_data.h"
#include "base/date_time.h"
#include "platform/ads/mobile_ads.h"

#include <optional>

namespace spades {

// What the controllers of all four formats share: the ad unit, what is known of the last request, and the report of
// paid impressions. The world has one controller per format, reached with World::Get, and each holds at most one
// advert. Elapsed times are measured on the world's steady clock, which neither daylight saving nor a player setting
// the device's calendar moves.
class AdController : public Owner {
public:
    // The targeting value of a request that asks for no floor.
    static constexpr int kNoFloor = -1;

    // False until Initialize has given it a unit; until then the format is not served.
    bool HasUnit() const { return !_Code.empty(); }

    // Since the last request, at this reading of the steady clock (Time().RealNow()); without one, longer than any
    // delay.
    TimeSpan SinceLastRequest(double now) const;
    // The reading of the steady clock at which that much will have passed since the last request; without one, a
    // moment long past.
    double AfterLastRequest(TimeSpan wait) const;
    // Makes every delay count as elapsed.
    void ForceUpdate() { _LastRequestAt.reset(); }

    const std::string& ErrorCode() const { return _ErrorCode; }
    const std::string& ErrorMessage() const { return _ErrorMessage; }
    const std::string& KvpKey() const { return _KvpKey; }
    int KvpValue() const { return _KvpValue; }
    const std::string& NetworkName() const { return _Response.AdapterClassName; }
    const std::string& GroupName() const { return _Response.MediationGroupName; }

    // The callback may add to each request just before it is loaded.
    void AddExtrasCallback(const Owner& owner, std::function<void(AdRequest&)> callback);

    Signal<const UserLVTPaidEventData&> OnUserLVTPaidEvent;
    // Raised for whatever the scheduler answers other than time: a new state, or a banner refresh that failed.
    Signal<> OnChanged;

protected:
    void SetUnit(std::string code);
    void NoteRequest(std::string key, int value);
    AdRequest BuildRequest() const;
    void NoteError(const AdError& error);
    void OnPaidEvent(const AdValue& value) const;
    // The service's object may be the very one that is calling, so it lives to the end of the frame.
    static void Release(std::shared_ptr<void> serviceObject);

    std::string _Code;
    // A reading of the steady clock.
    std::optional<double> _LastRequestAt;
    std::string _ErrorCode;
    std::string _ErrorMessage;
    AdResponseInfo _Response;

private:
    std::string _KvpKey;
    int _KvpValue = 0;
    Signal<AdRequest&> _Extras;
};

// A controller with the states of its format.
template <class EState>
class AdStateMachine : public AdController {
public:
    EState State() const { return _State; }

    // Raised for a real change only, with the new state already stored.
    Signal<EState> OnStateChange;

protected:
    void SetState(EState state) {
        if (std::exchange(_State, state) == state)
            return;
        OnStateChange.Raise(state);
        OnChanged.Raise();
    }

private:
    EState _State = EState::None;
};

// A minute for each failure in a row, and never less than one.
TimeSpan BackOffAfter(int failures);
// The same, up to ten minutes.
TimeSpan CappedBackOffAfter(int failures);

// The least time between two requests of a format.
inline constexpr TimeSpan kAdRequestDelay{30 * TimeSpan::TicksPerSecond};

} // namespace spades

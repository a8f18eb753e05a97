/*
 * Holds the rules for when each format is requested. Step runs the interstitial and rewarded
 * formats through a waterfall of price floors, steps the banner through its own state machine, and
 * requests the app-open advert without a floor. SecondsUntilDue answers the same conditions as a
 * time, so that the caller can sleep between steps. The two must change together, or a deadline is
 * slept through.
 */
#include "ads/ad_scheduler.h"

#include "base/log.h"

#include <limits>

namespace spades {
namespace {

constexpr double kBannerLingerSeconds = 10;

void CallIfAny(const std::function<void()>& callback) {
    if (callback)
        callback();
}

} // namespace

AdScheduler::AdScheduler(PriceFloors& floors, AdUpdates updates) : _Floors(floors), _CanUpdate(updates) {
    for (AdController* ad : std::initializer_list<AdController*>{&_Banner, &_Interstitial, &_Rewarded, &_AppOpenAd})
        ad->OnChanged.Connect(_Listening, WakeForChange);
}

// The posted function is empty because the posting alone brings the frame.
void AdScheduler::WakeForChange() {
    World::Current().Post([] {});
}

template <class EState>
Routine AdScheduler::Waterfall(FullScreenController<EState>& ad, AdFormat format) {
    // The span is held across the waits below, so the floors it views must stay in place while the
    // waterfall runs.
    const std::span<const AdKeyValue> floors = _Floors.Floors(format);
    _Floors.NoteStart(format);
    // Also true when the format has no floors at all.
    if (_Floors.Index(format) >= std::ssize(floors))
        co_return ad.OnNothingToRequest();

    // Starts at the stored index, not at the first floor: with three floors and index 1, it asks
    // for floor 1 and then floor 2.
    for (int floor = _Floors.Index(format); floor < std::ssize(floors); ++floor) {
        _Floors.SetIndex(format, floor);
        ad.Request(_Floors.Key(format), floors[floor].Value);
        co_await WaitWhile([&ad] { return ad.State() == EState::Requesting; });
        // The game may have put the advert on screen in the very frame it arrived.
        if (ad.State() != EState::RequestFailed)
            co_return _Floors.OnFilledAt(format, floor);
    }
    // Reached only when every floor from the starting one on has failed.
    ad.OnFailed();
}

void AdScheduler::Step() {
    const double now = Time().RealNow();
    if (_CanUpdate.Interstitial && _Interstitial.HasUnit() && _Interstitial.IsDue(now))
        _InterstitialWaterfall.StartIfIdle(Waterfall(_Interstitial, AdFormat::INTERSTITIAL));
    if (_CanUpdate.Rewarded && _Rewarded.HasUnit())
        UpdateRewarded(now);
    if (_CanUpdate.Banner && _Banner.HasUnit())
        UpdateBanner(now);
    if (_CanUpdate.AppOpen && _AppOpenAd.HasUnit() && _AppOpenAd.IsDue(now))
        _AppOpenAd.Request("", AdController::kNoFloor);
}

// With now at 100 and deadlines at 130 and 104 the result is 4. A deadline already past, such as
// 95, gives 0 and not a negative wait.
double AdScheduler::SecondsUntilDue(double now) const {
    std::optional<double> soonest;
    const auto consider = [&](bool served, std::optional<double> at) {
        if (served && at)
            soonest = std::min(soonest.value_or(*at), *at);
    };
    consider(_CanUpdate.Interstitial && _Interstitial.HasUnit(), _Interstitial.DueAt());
    consider(_CanUpdate.Rewarded && _Rewarded.HasUnit(), _Rewarded.DueAt());
    // The show that is still unanswered is answered once the wait for its late reward is over.
    consider(_CanUpdate.Rewarded && _Rewarded.HasUnit() && _Rewarded.AwaitsLateReward(), _Rewarded.LateRewardEndsAt());
    consider(_CanUpdate.Banner && _Banner.HasUnit(), BannerDueAt());
    consider(_CanUpdate.AppOpen && _AppOpenAd.HasUnit(), _AppOpenAd.DueAt());
    return soonest ? std::max(*soonest - now, 0.0) : std::numeric_limits<double>::infinity();
}

void AdScheduler::ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel) {
    // A second call while a show is unanswered is cancelled at once, and the first keeps its
    // callbacks.
    if (_Unanswered || _Rewarded.State() != RewardedState::Ready)
        return CallIfAny(onCancel);
    _Unanswered = {std::move(onReward), std::move(onCancel)};
    _Rewarded.Show();
}

// Runs in every Step that serves rewarded adverts. It waits until the advert is off the screen and
// no late reward can come, since an earlier answer could cancel a reward still on its way.
void AdScheduler::AnswerRewarded() {
    if (_Rewarded.State() == RewardedState::Showing || _Rewarded.AwaitsLateReward())
        return;
    const bool earned = _Rewarded.HasRewarded();
    if (_Unanswered) {
        // Cleared before the callback runs, so a callback that calls ShowRewarded again is not
        // refused because of the show it is answering.
        const RewardedAnswers answers = *std::exchange(_Unanswered, std::nullopt);
        CallIfAny(earned ? answers.OnReward : answers.OnCancel);
    }
    if (earned)
        _Rewarded.OnRewardClaimed();
}

void AdScheduler::UpdateRewarded(double now) {
    // Comes before the due check, so a finished show is answered before its replacement is
    // requested.
    AnswerRewarded();
    if (!_Rewarded.IsDue(now))
        return;
    if (_Rewarded.State() == RewardedState::Ready)
        Log::Info("[AM] Rewarded Expired");
    _RewardedWaterfall.StartIfIdle(Waterfall(_Rewarded, AdFormat::REWARDED));
}

void AdScheduler::RequestBanner(BannerRequestInfo info) {
    // A banner that is already wanted keeps its first request info until it is hidden. Without
    // floors there is nothing for RequestBannerAt to index.
    if ((_ShowBanner && _CanUpdate.Banner) || _Floors.Floors(AdFormat::BANNER).empty())
        return;
    _Floors.SetIndex(AdFormat::BANNER, BannerFloor());
    _Floors.NoteStart(AdFormat::BANNER);
    _BannerRequestInfo = info;
    // Also turns banner updates on when the scheduler was created with them off.
    _ShowBanner = _CanUpdate.Banner = true;
    WakeForChange();
}

void AdScheduler::UpdateBanner(double now) {
    if (!_ShowBanner) {
        if (_Banner.State() != BannerState::None)
            _Banner.Hide();
        return;
    }
    const TimeSpan elapsed = _Banner.SinceLastRequest(now);
    switch (_Banner.State()) {
    case BannerState::Showing:
        _FailedBannerCount = 0;
        _Floors.OnFilledAt(AdFormat::BANNER, BannerFloor());
        if (_Banner.AutoRefreshFailed())
            _Banner.MarkFailed();
        break;
    case BannerState::RequestFailed:
        // With three floors, failures at 0 and 1 each move one floor down after kAdRequestDelay. A
        // failure at 2 waits CappedBackOffAfter(0), raises the count to 1 and asks for floor 2
        // again, so the next wait uses 1.
        if (BannerFloor() + 1 < std::ssize(_Floors.Floors(AdFormat::BANNER))) {
            if (elapsed >= kAdRequestDelay)
                RequestBannerAt(BannerFloor() + 1);
        } else if (elapsed >= CappedBackOffAfter(_FailedBannerCount)) {
            ++_FailedBannerCount;
            RequestBannerAt(BannerFloor());
        }
        break;
    case BannerState::None:
        if (elapsed >= kAdRequestDelay)
            RequestBannerAt(BannerFloor());
        break;
    case BannerState::Requesting:
        break;
    }
}

// The deadlines of UpdateBanner, case by case. No value means that only a state change or a call
// can bring work.
std::optional<double> AdScheduler::BannerDueAt() const {
    // Stands for "already due": it lies before any clock reading, and SecondsUntilDue turns it
    // into 0.
    constexpr double now = std::numeric_limits<double>::lowest();
    if (!_ShowBanner)
        return _Banner.State() != BannerState::None ? std::optional(now) : std::nullopt;
    switch (_Banner.State()) {
    case BannerState::Showing:
        return _Banner.AutoRefreshFailed() ? std::optional(now) : std::nullopt;
    case BannerState::RequestFailed:
        if (BannerFloor() + 1 < std::ssize(_Floors.Floors(AdFormat::BANNER)))
            return _Banner.AfterLastRequest(kAdRequestDelay);
        return _Banner.AfterLastRequest(CappedBackOffAfter(_FailedBannerCount));
    case BannerState::None:
        return _Banner.AfterLastRequest(kAdRequestDelay);
    default:
        return std::nullopt;
    }
}

int AdScheduler::BannerFloor() const {
    return ClampToFloors(_Floors.Floors(AdFormat::BANNER), _Floors.Index(AdFormat::BANNER));
}

void AdScheduler::RequestBannerAt(int floor) {
    _Floors.SetIndex(AdFormat::BANNER, floor);
    _Banner.Request(_BannerRequestInfo, _Floors.Key(AdFormat::BANNER), _Floors.Floors(AdFormat::BANNER)[floor].Value);
}

void AdScheduler::OnBannerFloorChanged() {
    _ClosingBanner.StartIfIdle(CloseBannerSoon());
}

// _ShowBanner stays set, so once the hidden banner is back at None, UpdateBanner requests one at
// the new floor.
Routine AdScheduler::CloseBannerSoon() {
    co_await Wait(kBannerLingerSeconds);
    _Banner.Hide();
}

} // namespace spades

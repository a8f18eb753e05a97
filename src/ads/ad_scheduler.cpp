#include "ads/ad_scheduler.h"

#include "base/log.h"

namespace spades {
namespace {

constexpr double kBannerLingerSeconds = 10;

void CallIfAny(const std::function<void()>& callback) {
    if (callback)
        callback();
}

} // namespace

template <class EState>
Routine AdScheduler::Waterfall(FullScreenController<EState>& ad, AdFormat format) {
    const std::span<const AdKeyValue> floors = _Floors.Floors(format);
    _Floors.NoteStart(format);
    if (_Floors.Index(format) >= std::ssize(floors))
        co_return ad.OnNothingToRequest();

    for (int floor = _Floors.Index(format); floor < std::ssize(floors); ++floor) {
        _Floors.SetIndex(format, floor);
        ad.Request(_Floors.Key(format), floors[floor].Value);
        co_await WaitWhile([&ad] { return ad.State() == EState::Requesting; });
        // The game may have put the advert on screen in the very frame it arrived.
        if (ad.State() != EState::RequestFailed)
            co_return _Floors.OnFilledAt(format, floor);
    }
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

void AdScheduler::ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel) {
    if (_Unanswered || _Rewarded.State() != RewardedState::Ready)
        return CallIfAny(onCancel);
    _Unanswered = {std::move(onReward), std::move(onCancel)};
    _Rewarded.Show();
}

void AdScheduler::AnswerRewarded() {
    if (_Rewarded.State() == RewardedState::Showing || _Rewarded.AwaitsLateReward())
        return;
    const bool earned = _Rewarded.HasRewarded();
    if (_Unanswered) {
        const RewardedAnswers answers = *std::exchange(_Unanswered, std::nullopt);
        CallIfAny(earned ? answers.OnReward : answers.OnCancel);
    }
    if (earned)
        _Rewarded.OnRewardClaimed();
}

void AdScheduler::UpdateRewarded(double now) {
    AnswerRewarded();
    if (!_Rewarded.IsDue(now))
        return;
    if (_Rewarded.State() == RewardedState::Ready)
        Log::Info("[AM] Rewarded Expired");
    _RewardedWaterfall.StartIfIdle(Waterfall(_Rewarded, AdFormat::REWARDED));
}

void AdScheduler::RequestBanner(BannerRequestInfo info) {
    if ((_ShowBanner && _CanUpdate.Banner) || _Floors.Floors(AdFormat::BANNER).empty())
        return;
    _Floors.SetIndex(AdFormat::BANNER, BannerFloor());
    _Floors.NoteStart(AdFormat::BANNER);
    _BannerRequestInfo = info;
    _ShowBanner = _CanUpdate.Banner = true;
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

int AdScheduler::BannerFloor() {
    return ClampToFloors(_Floors.Floors(AdFormat::BANNER), _Floors.Index(AdFormat::BANNER));
}

void AdScheduler::RequestBannerAt(int floor) {
    _Floors.SetIndex(AdFormat::BANNER, floor);
    _Banner.Request(_BannerRequestInfo, _Floors.Key(AdFormat::BANNER), _Floors.Floors(AdFormat::BANNER)[floor].Value);
}

void AdScheduler::OnBannerFloorChanged() {
    _ClosingBanner.StartIfIdle(CloseBannerSoon());
}

Routine AdScheduler::CloseBannerSoon() {
    co_await Wait(kBannerLingerSeconds);
    _Banner.Hide();
}

} // namespace spades

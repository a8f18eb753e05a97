#pragma once

#include "ads/floors/price_floors.h"
#include "ads/formats/banner.h"
#include "ads/formats/full_screen_formats.h"
#include "engine/world.h"

namespace spades {

// Which formats are served.
struct AdUpdates {
    bool Banner = true;
    bool Interstitial = true;
    bool Rewarded = true;
    bool AppOpen = true;
};

// Decides when adverts are loaded. Stepped once a frame, it requests, retries and replaces the advert of each format,
// and answers the show of a rewarded one.
class AdScheduler {
public:
    AdScheduler(PriceFloors& floors, AdUpdates updates);

    // A frame with nothing to do reads the clock once and allocates nothing.
    void Step();
    // Real seconds from now, a reading of the steady clock, until a Step has something to do as far as time alone
    // decides it; infinity while only a change can. Each change that a Step answers has the next frame come.
    double SecondsUntilDue(double now) const;

    void RequestBanner(BannerRequestInfo info);
    void HideBanner() {
        _ShowBanner = false;
        WakeForChange();
    }
    // Gives way to a banner at the new floor.
    void OnBannerFloorChanged();

    void ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel);

private:
    struct RewardedAnswers {
        std::function<void()> OnReward;
        std::function<void()> OnCancel;
    };

    // Asks for floor after floor until one fills or none is left.
    template <class EState>
    Routine Waterfall(FullScreenController<EState>& ad, AdFormat format);
    void AnswerRewarded();
    // Now is a reading of the steady clock.
    void UpdateRewarded(double now);
    void UpdateBanner(double now);
    std::optional<double> BannerDueAt() const;
    // The next frame steps the scheduler, even while the window sleeps.
    static void WakeForChange();
    int BannerFloor() const;
    void RequestBannerAt(int floor);
    Routine CloseBannerSoon();

    PriceFloors& _Floors;
    AdUpdates _CanUpdate;
    Banner& _Banner = World::Get<Banner>();
    Interstitial& _Interstitial = World::Get<Interstitial>();
    Rewarded& _Rewarded = World::Get<Rewarded>();
    AppOpenAdvert& _AppOpenAd = World::Get<AppOpenAdvert>();

    RoutineSlot _InterstitialWaterfall;
    RoutineSlot _RewardedWaterfall;
    std::optional<RewardedAnswers> _Unanswered;

    bool _ShowBanner = false;
    BannerRequestInfo _BannerRequestInfo;
    // Failures at the last floor since a banner last showed.
    int _FailedBannerCount = 0;
    RoutineSlot _ClosingBanner;
    Owner _Listening;
};

} // namespace spades

/*
 * Decides which ad requests fill and plays out the life of each advert with placeholders.
 * Full-screen loads and banners both wait for the configured delay and then ask Refusal, which
 * compares the request's floor with the market price. A full-screen advert raises its signals from
 * Show and from the placeholder's close callback, while a banner runs a routine that loads and
 * then refreshes. The settings are looked up at each use instead of being kept.
 */
#include "platform/ads/local_mobile_ads.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/display.h"
#include "engine/world.h"
#include "platform/ads/placeholders.h"
#include "platform/device.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace spades {
namespace {

// The prices that the targeting values 1 to 8 stand for. Any other value asks for no floor.
constexpr std::array kFloorPrices{20.0, 12.0, 8.0, 5.0, 3.0, 1.5, 0.5, 0.0};
constexpr int kEstimated = 1;

const AdSettings& Behaviour() {
    return World::Get<Device>().Settings().Ads;
}

double LoadSeconds() {
    return Behaviour().LoadDelayMs / 1000.0;
}

// The first value, in key order, that reads as a number from 1 to 8 picks the floor, whatever its
// key is. "3" gives kFloorPrices[2], a floor of 8.0, while "9" or a word is passed over.
double FloorOf(const AdRequest& request) {
    for (const auto& [key, text] : request.CustomTargeting)
        if (const int value = ParseInt(text).value_or(0); value >= 1 && value <= std::ssize(kFloorPrices))
            return kFloorPrices[value - 1];
    return 0;
}

AdResponseInfo LocalResponse() {
    return {"local.PlaceholderAdapter", "placeholders"};
}

AdValue ImpressionValue() {
    // The market price is for a thousand impressions and the result is in millionths: a price of
    // 5.0 pays 0.005 dollars, which is 5000 micros.
    return {std::llround(Behaviour().MarketPrice * 1000), "USD", kEstimated};
}

class LocalFullScreenAd : public IFullScreenAd, private Owner {
public:
    // A reward reported after the close comes from the service, since the advert may be gone by then.
    LocalFullScreenAd(FullScreenKind kind, Owner& service) : _Kind(kind), _Service(service) {}

    bool CanShow() const override { return !_Used; }
    std::optional<AdResponseInfo> Response() const override { return LocalResponse(); }

    void Show(std::function<void()> onRewardEarned) override {
        const auto onClosed = Guard([this, onRewardEarned](bool rewardEarned) {
            const int rewardAfterCloseMs = Behaviour().RewardAfterCloseMs;
            const bool rewards = rewardEarned && onRewardEarned;
            // Without a delay the reward comes before OnClosed. With a delay of 500 ms it comes
            // half a second after it.
            if (rewards && rewardAfterCloseMs <= 0)
                onRewardEarned();
            OnClosed.Raise();
            if (rewards && rewardAfterCloseMs > 0)
                _Service.After(rewardAfterCloseMs / 1000.0, onRewardEarned);
        });
        // The exchange marks the advert as used even when the show then fails, so a second Show is
        // refused.
        const bool refused = std::exchange(_Used, true) || Behaviour().FailToShow;
        if (refused || !TryOrLog([&] { ShowFullScreenPlaceholder(_Kind == FullScreenKind::Rewarded, onClosed); })) {
            After(0, [this] { OnFailedToShow.Raise(); });
            return;
        }
        // Both signals are raised within Show, so listeners have to be attached before it is
        // called.
        OnOpened.Raise();
        OnPaid.Raise(ImpressionValue());
    }

private:
    FullScreenKind _Kind;
    Owner& _Service;
    bool _Used = false;
};

class LocalBannerView : public IBannerView, private Owner {
public:
    LocalBannerView(const LocalMobileAds& service, BannerRequestInfo info) : _Service(service), _Info(info) {}
    ~LocalBannerView() override { _Strip.Destroy(); }

    // The slot holds one routine, so a new load takes the place of the refresh loop before it.
    void Load(const AdRequest& request) override { _Loading.Replace(LoadAndRefresh(request)); }

    Vec2 SizeInPixels() const override {
        // The strip is measured in canvas units, and the ratio of the heights turns them into
        // pixels: 100 units on a canvas 1080 high are 200 pixels on a display 2160 high.
        const Vec2 size = _Strip.Size() * (Display::Size().y / Display::CanvasSize().y);
        return {std::round(size.x), std::round(size.y)};
    }

    std::optional<AdResponseInfo> Response() const override {
        return _Strip ? std::optional(LocalResponse()) : std::nullopt;
    }

private:
    // The request is taken by value because the routine outlives the call to Load. When the first
    // load fails there is no strip, so the loop ends and the owner has to load again. A later
    // failure keeps the old picture and tries again after the next wait.
    Routine LoadAndRefresh(AdRequest request) {
        co_await Wait(LoadSeconds());
        Answer(request);
        while (_Strip) {
            co_await Wait(Behaviour().BannerRefreshSeconds);
            Answer(request);
        }
    }

    void Answer(const AdRequest& request) {
        std::optional<AdError> refusal = _Service.Refusal(request);
        if (!refusal && !TryOrLog([this] { ShowNextPicture(); }))
            refusal = AdError{0, "Internal error."};
        if (refusal)
            return OnLoadFailed.Raise(refusal);
        OnLoaded.Raise();
        OnImpressionRecorded.Raise();
        OnPaid.Raise(ImpressionValue());
    }

    void ShowNextPicture() {
        if (_Strip)
            _Strip.Set("edition", _Strip.GetInt("edition") + 1);
        else
            _Strip = ShowBannerPlaceholder(_Info);
    }

    // Held without ownership, so the service has to outlive its banners.
    const LocalMobileAds& _Service;
    BannerRequestInfo _Info;
    Node _Strip;
    RoutineSlot _Loading;
};

} // namespace

void LocalMobileAds::Load(FullScreenKind kind, const std::string&, const AdRequest& request,
                          LoadCompletion completion) {
    After(LoadSeconds(), [this, kind, request, completion] {
        const std::optional<AdError> refusal = Refusal(request);
        // The completion gets either an advert or an error, one of the two each time.
        completion(refusal ? nullptr : std::make_shared<LocalFullScreenAd>(kind, static_cast<Owner&>(*this)), refusal);
    });
}

std::shared_ptr<IBannerView> LocalMobileAds::CreateBanner(const std::string&, BannerRequestInfo info) {
    return std::make_shared<LocalBannerView>(*this, info);
}

std::optional<AdError> LocalMobileAds::Refusal(const AdRequest& request) const {
    if (!_IsInitialized)
        return AdError{1, "The service has not been initialised."};
    // A floor equal to the market price still fills: the targeting value "4" asks for 5.0, which
    // fills at a price of 5.0 and is refused at 4.9.
    if (!Behaviour().Fill || FloorOf(request) > Behaviour().MarketPrice)
        return AdError{3, "No fill."};
    return std::nullopt;
}

IMobileAds& MobileAds() {
    IMobileAds* installed = World::Find<IMobileAds>();
    return installed ? *installed : World::Install<IMobileAds, LocalMobileAds>();
}

} // namespace spades

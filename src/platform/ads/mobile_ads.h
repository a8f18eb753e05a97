#pragma once

#include "base/vec2.h"
#include "engine/signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace spades {

// What a request passes on to one mediated network.
struct MediationExtras {
    std::string Network;
    std::map<std::string, std::string> Values;
    bool operator==(const MediationExtras&) const = default;
};

struct AdRequest {
    std::map<std::string, std::string> CustomTargeting;
    std::vector<MediationExtras> Extras;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

// Who delivered an advert.
struct AdResponseInfo {
    std::string AdapterClassName;
    std::string MediationGroupName;
};

// The revenue of an impression.
struct AdValue {
    std::int64_t Micros = 0;
    std::string Currency;
    int Precision = 0;
};

// A loaded advert that covers the screen. It can be shown once, and a show ends in OnClosed or in OnFailedToShow.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    virtual bool CanShow() const = 0;
    // Only a rewarded advert calls back, and it may do so after it has closed.
    virtual void Show(std::function<void()> onRewardEarned) = 0;
    virtual std::optional<AdResponseInfo> Response() const = 0;

    Signal<> OnOpened;
    Signal<> OnClosed;
    Signal<> OnFailedToShow;
    Signal<const AdValue&> OnPaid;
};

enum class BannerType { FullWidth, Regular };

struct BannerRequestInfo {
    BannerType Type = BannerType::FullWidth;
    bool IsTop = false;
};

// A banner. It is on screen from its first successful load until it is destroyed, and reloads by itself.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual Vec2 SizeInPixels() const = 0;
    virtual std::optional<AdResponseInfo> Response() const = 0;

    Signal<> OnLoaded;
    Signal<const std::optional<AdError>&> OnLoadFailed;
    Signal<> OnImpressionRecorded;
    Signal<const AdValue&> OnPaid;
};

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

// The mobile-ads service. Everything it raises or calls back arrives on the main thread.
class IMobileAds {
public:
    using LoadCompletion = std::function<void(std::shared_ptr<IFullScreenAd>, const std::optional<AdError>&)>;

    virtual ~IMobileAds() = default;

    virtual void Initialize() = 0;
    virtual void Load(FullScreenKind kind, const std::string& unit, const AdRequest& request,
                      LoadCompletion completion) = 0;
    virtual std::shared_ptr<IBannerView> CreateBanner(const std::string& unit, BannerRequestInfo info) = 0;
};

// The world's service: the local stand-in, unless another was installed.
IMobileAds& MobileAds();

} // namespace spades

#pragma once

#include "ads/formats/ad_controller.h"

namespace spades {

// The strip at the edge of the screen. Each request makes a new view, and the view on screen stays until that one has
// loaded. In between, the service refreshes the view on screen by itself.
class Banner : public AdStateMachine<BannerState> {
public:
    void Initialize(std::string code);
    void Request(BannerRequestInfo info, std::string key, int value);
    void Hide();

    bool AutoRefreshFailed() const { return _AutoRefreshFailed; }
    void MarkFailed() { SetState(BannerState::RequestFailed); }

    // In pixels; zero while hidden.
    Vec2 Size() const { return _Size; }
    Signal<Vec2> OnBannerSizeChange;

private:
    void OnLoaded(const IBannerView* view);
    void OnLoadFailed(const IBannerView* view, const std::optional<AdError>& error);
    void OnPaid(const AdValue& value);
    void SetSize(Vec2 size);

    std::shared_ptr<IBannerView> _ActiveBanner;
    std::shared_ptr<IBannerView> _RequestedBanner;
    bool _AutoRefreshFailed = false;
    Vec2 _Size;
};

} // namespace spades

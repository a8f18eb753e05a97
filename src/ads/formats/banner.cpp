/*
 * Loads a new banner beside the one on show and swaps them only on success. The service's
 * callbacks carry their view's pointer, which tells a refresh of the active banner from an answer
 * to the latest request.
 */
#include "ads/formats/banner.h"

namespace spades {

void Banner::Initialize(std::string code) {
    SetUnit(std::move(code));
    SetState(BannerState::None);
}

void Banner::Request(BannerRequestInfo info, std::string key, int value) {
    NoteRequest(std::move(key), value);
    SetState(BannerState::Requesting);
    Release(std::exchange(_RequestedBanner, MobileAds().CreateBanner(_Code, info)));

    IBannerView* const view = _RequestedBanner.get();
    // The handlers are connected before Load, so that no answer is missed. A view that has since
    // been replaced matches neither pointer and is ignored.
    view->OnLoaded.Connect(*this, [this, view] { OnLoaded(view); });
    view->OnLoadFailed.Connect(*this, [this, view](const auto& error) { OnLoadFailed(view, error); });
    view->OnPaid.Connect(*this, [this](const AdValue& value) { OnPaid(value); });
    view->OnImpressionRecorded.Connect(*this, [this] {
        if (_ActiveBanner)
            SetSize(_ActiveBanner->SizeInPixels());
    });
    view->Load(BuildRequest());
}

void Banner::Hide() {
    Release(std::exchange(_ActiveBanner, nullptr));
    SetState(BannerState::None);
    SetSize({});
}

void Banner::OnLoaded(const IBannerView* view) {
    if (view == _ActiveBanner.get())
        return SetSize(view->SizeInPixels());
    if (view != _RequestedBanner.get())
        return;
    SetSize(view->SizeInPixels());
    _Response = view->Response().value_or(_Response);
    // The move empties _RequestedBanner, and the old active banner is released. Size and response
    // are set before the state, so its listeners find them current.
    Release(std::exchange(_ActiveBanner, std::move(_RequestedBanner)));
    _AutoRefreshFailed = false;
    SetState(BannerState::Showing);
}

void Banner::OnLoadFailed(const IBannerView* view, const std::optional<AdError>& error) {
    if (view == _ActiveBanner.get()) {
        _AutoRefreshFailed = true;
        // The state stays as it is when a refresh fails, so SetState would raise nothing.
        OnChanged.Raise();
    } else if (view == _RequestedBanner.get()) {
        if (error)
            NoteError(*error);
        Release(std::exchange(_RequestedBanner, nullptr));
        MarkFailed();
    }
}

void Banner::OnPaid(const AdValue& value) {
    // Read again at each payment, since a refresh may have changed the network. Without an active
    // banner the names are cleared rather than left from an earlier advert.
    _Response = (_ActiveBanner ? _ActiveBanner->Response() : std::nullopt).value_or(AdResponseInfo());
    OnPaidEvent(value);
}

void Banner::SetSize(Vec2 size) {
    if (std::exchange(_Size, size) != size)
        OnBannerSizeChange.Raise(size);
}

} // namespace spades

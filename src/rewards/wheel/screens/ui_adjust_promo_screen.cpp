/*
 * Records that the promo was seen as soon as it is filled, whether or not the player goes on to
 * the wheel.
 */
#include "rewards/wheel/screens/ui_adjust_promo_screen.h"

#include "app/records/tamsel.h"
#include "services/analytics/analytics_manager.h"

namespace spades {

UIAdjustPromoScreen::UIAdjustPromoScreen() {
    Bind("OpenWheel", &UIAdjustPromoScreen::OpenWheel);
}

void UIAdjustPromoScreen::Fill(const std::any&) {
    Tamsel::SetAndSave(Tamsel::WatchedAdjustPromo());
}

void UIAdjustPromoScreen::OpenWheel() {
    // A press that arrives when the popup is no longer open must not push the wheel.
    if (!IsOpen())
        return;
    OnClose();
    PushScreen(ScreenIDs::FortuneWheel, Layers::FortuneWheel);
    AnalyticsManager::LogEvent(AnalyticsEvent::AdjustUserClickWheel);
}

} // namespace spades

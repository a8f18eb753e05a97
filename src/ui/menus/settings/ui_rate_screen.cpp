/*
 * Takes a number of stars, sends it as an event, and then either opens the store page or swaps the
 * rating panel for the feedback panel. Submit serves both panels, so OnSendRate first looks at
 * which one is up.
 */
#include "ui/menus/settings/ui_rate_screen.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "base/text.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menus/settings/outside_links.h"

namespace spades {
namespace {

constexpr int kFewestStars = 1;
constexpr int kMostStars = 5;

} // namespace

UIRateScreen::UIRateScreen() {
    for (int stars = kFewestStars; stars <= kMostStars; ++stars)
        Bind(Format("Star{0}", stars), [this, stars] { SetRate(stars); });
    Bind("NotNow", &UIRateScreen::NotNow);
}

void UIRateScreen::Fill(const std::any&) {
    // The animator shows no stars although the rate starts at one. Submit stays off until SetRate
    // has run, so the button does not send this value.
    _CurrentRate = kFewestStars;
    _RateAnimator.SetFloat("Rate", 0);
    _Submit.SetInteractable(false);
    ShowFeedbackPanel(false);
}

void UIRateScreen::OnPop() {
    AUIPopup::OnPop();
    // A stored 0 means that no rating is on record yet.
    if (Tamsel::AppRaterStars().Value() == 0)
        Dispatcher::Dispatch(UserRatedAppEvent{kFewestStars});
}

void UIRateScreen::SetRate(int rate) {
    if (rate < 0 || rate > kMostStars)
        return;
    _CurrentRate = rate;
    _Submit.SetInteractable(true);
    _RateAnimator.SetFloat("Rate", static_cast<float>(rate));
}

void UIRateScreen::OnSendRate() {
    // The first press sends the stars and the next one the text. Without this test, the second
    // press would rate again.
    if (_FeedbackPanel.IsActive())
        return OnSendFeedback();
    Dispatcher::Dispatch(UserRatedAppEvent{_CurrentRate});
    if (_CurrentRate == kMostStars) {
        OutsideLinks::OpenStorePage();
        OnClose();
    } else {
        ShowFeedbackPanel(true);
        _FeedbackInputText.Focus();
    }
}

void UIRateScreen::OnSendFeedback() {
    const std::string text = _FeedbackInputText.Text();
    if (text.empty())
        return;
    OutsideLinks::SendFeedback(text);
    OnClose();
}

void UIRateScreen::NotNow() {
    OnClose();
    AnalyticsManager::LogEvent(AnalyticsEvent::AppRaterNotNowClicked);
}

void UIRateScreen::ShowFeedbackPanel(bool shown) const {
    _RatePanel.SetActive(!shown);
    _FeedbackPanel.SetActive(shown);
}

} // namespace spades

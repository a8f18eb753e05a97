/*
 * Stages the placeholder advertisements and the consent form: the full-screen ones are shown
 * directly over the started app, while the banner is waited for at a table.
 */
#include "driver/table_steps.h"
#include "platform/ads/placeholders.h"
#include "shots/shot.h"

namespace spades {
namespace {

// The pictures have no use for the answer that a placeholder reports, so the callback does
// nothing.
void Ignore(bool) {}

const Shot banner("BannerPlaceholder", [](Driver& app) {
    TableSteps::SitDown(app);
    TableSteps::WaitForBidTurn(app);
    app.WaitUntil("the banner", [&] { return app.IsShown("BannerPlaceholder"); });
    app.Advance(1);
});

const Shot interstitial("FullScreenPlaceholder", [](Driver& app) {
    app.Start();
    ShowFullScreenPlaceholder(false, Ignore);
    app.Advance(1);
});

const Shot rewarded("RewardedPlaceholder", [](Driver& app) {
    app.Start();
    ShowFullScreenPlaceholder(true, Ignore);
    app.Advance(1.2);
});

const Shot consent("ConsentForm", [](Driver& app) {
    app.Start();
    ShowConsentPlaceholder(Ignore);
    app.Advance(1);
});

} // namespace
} // namespace spades

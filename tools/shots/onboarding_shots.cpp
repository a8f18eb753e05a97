/*
 * Stages the two welcome screens and the two carousels, one picture a page. The page number is a
 * template argument, which makes Rules<2> a plain function that can serve as a staging. TurnTo
 * does the paging for both carousels.
 */
#include "shots/shot.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

void WelcomeFromCampaign(Driver& app) {
    app.Start();
    // Start brings up the ordinary welcome, which is taken away so that the other one stands in
    // its place.
    PopScreen(ScreenIDs::WelcomeScreen);
    app.Open(ScreenIDs::WelcomeAdjustScreen, Layers::Welcome);
}

template <int Page>
void TurnTo(Driver& app, ScreenID carousel) {
    app.WaitForScreen(carousel);
    // A carousel opens at page 1, so page 1 needs no tap and page 3 needs two.
    for (int page = 1; page < Page; ++page)
        app.Tap(carousel.ToString() + "/Continue");
    app.Advance(0.3);
}

template <int Page>
void Rules(Driver& app) {
    app.Start();
    app.Tap("HowToPlay");
    TurnTo<Page>(app, ScreenIDs::HowToPlay);
}

template <int Page>
void Earning(Driver& app) {
    WelcomeFromCampaign(app);
    app.Tap("HowToEarn");
    TurnTo<Page>(app, ScreenIDs::HowToEarnMoneyAdjust);
}

const Shot welcome("UIWelcomeScreen", [](Driver& app) {
    app.Start();
    app.WaitForScreen(ScreenIDs::WelcomeScreen);
});
const Shot campaignWelcome("UIWelcomeAdjustScreen", WelcomeFromCampaign);
const Shot rules[] = {
    {"UIHowToPlayScreen", Rules<1>}, {"UIHowToPlayScreen-2", Rules<2>}, {"UIHowToPlayScreen-3", Rules<3>}};
const Shot earning[] = {{"UIHowToEarnMoneyAdjustScreen", Earning<1>},
                        {"UIHowToEarnMoneyAdjustScreen-2", Earning<2>},
                        {"UIHowToEarnMoneyAdjustScreen-3", Earning<3>}};

} // namespace
} // namespace spades

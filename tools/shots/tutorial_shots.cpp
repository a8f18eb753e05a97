/*
 * Stages two tutorial screens over a live table that is already waiting for the human. The waits
 * come first, so that a screen is opened only once the table has reached the turn it belongs to.
 */
#include "driver/table_steps.h"
#include "engine/bundle.h"
#include "shots/shot.h"
#include "ui/navigation/ui_manager.h"
#include "ui/onboarding/onboarding_settings.h"
#include "ui/onboarding/ui_tooltip_manager.h"
#include "ui/onboarding/ui_tutorial_screens.h"

namespace spades {
namespace {

const Shot offer("UIPreTutorialScreen", [](Driver& app) {
    TableSteps::StartAtFirstTurn(app);
    app.Open(ScreenIDs::PreTutorial, Layers::TablePopup);
});

const Shot bid("UIBidTutorialScreen", [](Driver& app) {
    TableSteps::SitDown(app);
    TableSteps::WaitForBidTurn(app);
    UIManager& screens = UIManager::Instance();
    app.WaitForScreen(ScreenIDs::Bid);
    // Hides whichever screen is on top, so it must follow the wait for the bid screen and precede
    // the tutorial.
    screens.GetTopScreen()->Self().Hide();
    app.Open(ScreenIDs::BidTutorial, Layers::Bid);
    screens.GetScreen<UIBidTutorialScreen>(ScreenIDs::BidTutorial)->ForceHand();
    UITooltipManager::Instance().ShowTooltip(TooltipChannels::Onboarding, OnboardingSettings::Load().BidMessageKey,
                                             TooltipRequest::Unlimited);
    Instantiate<UISkipTutorialButtonRenderer>("ui", "SkipTutorialButton").Self().SetSortingOrder(Layers::Tooltip);
    app.Advance(1.3);
});

} // namespace
} // namespace spades

/*
 * Drives the rules pages and the start of a first game through taps alone, as a new player would.
 * One test carries a single app session forward, so each step relies on the screen the step before
 * has left open.
 */
#include "driver/table_steps.h"
#include "foundation/localization/localization.h"
#include "support/app_test.h"

namespace spades {
namespace {

using Onboarding = AppTest;

TEST_F(Onboarding, ANewPlayerLeafsThroughTheRulesAndStartsACompetitiveGame) {
    Start();
    const auto expectPage = [this](Text caption, int dots) {
        const Node rules = Find("UIHowToPlayScreen");
        EXPECT_EQ(TextOf("UIHowToPlayScreen/Message"), Localize(caption));
        EXPECT_EQ(std::ranges::count_if(rules.Parts("Dot"), &Node::IsActive), dots);
        EXPECT_EQ(std::ranges::count_if(rules.Parts("Step"), &Node::IsActive), 1);
        // Pages count from 1 and parts from 0, so page 3 lights three dots and shows the step at
        // index 2.
        EXPECT_TRUE(rules.Parts("Step").at(dots - 1).IsActive());
    };
    // Back from the first page leads back to where the rules were opened, and they open again on that page.
    Tap("HowToPlay");
    expectPage(Text::TUTORIAL_MSG_1, 1);
    Tap("Reverse");
    WaitForScreen(ScreenIDs::WelcomeScreen);
    EXPECT_FALSE(IsOpen(ScreenIDs::HowToPlay));
    Tap("HowToPlay");
    expectPage(Text::TUTORIAL_MSG_1, 1);
    Tap("UIHowToPlayScreen/Continue");
    Tap("UIHowToPlayScreen/Continue");
    expectPage(Text::TUTORIAL_MSG_3, 3);
    Tap("Reverse");
    expectPage(Text::TUTORIAL_MSG_2, 2);
    // From page 2 the first tap reaches page 3, and the second leaves the rules.
    Tap("UIHowToPlayScreen/Continue");
    Tap("UIHowToPlayScreen/Continue");

    WaitForScreen(ScreenIDs::WelcomeScreen);
    EXPECT_EQ(Find("UIWelcomeScreen/Panel").Alpha(), 1);
    Tap("UIWelcomeScreen/Continue");
    WaitForScreen(ScreenIDs::Bid);
    EXPECT_EQ(TableSteps::CurrentGame().GameMode(), EGameMode::Competitive);
    EXPECT_FALSE(IsOpen(ScreenIDs::WelcomeScreen));
}

} // namespace
} // namespace spades

/*
 * Follows the new-background screen over a running game: when the default gift brings it up, how
 * it pauses play, and that play goes on after the theme is applied or the themes screen is closed.
 */
#include "app/model/screen_payloads.h"
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "rewards/themes/themes_manager.h"
#include "support/app_test.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

using GiftScreen = AppTest;

TEST_F(GiftScreen, TheDefaultGiftArrivesOnceWhenItIsDueAndCanBeApplied) {
    TableSteps::SitDown(*this);
    // The first start must pass without the gift, or its arrival after the restart would say
    // nothing about when it is due.
    Advance(8);
    ASSERT_FALSE(ThemesManager::Instance().IsThemeUnlocked("BG07"));
    Restart();
    WaitForScreen(ScreenIDs::NewBackgroundScreen);
    EXPECT_EQ(Image(Find("UINewBackgroundScreen/Table")).GetSprite(), BGTheme::Load("BG07")->BG);
    EXPECT_TRUE(GameStore::Instance()->GamePaused());
    Tap("Apply");
    TableSteps::WaitForBidTurn(*this);
    EXPECT_FALSE(GameStore::Instance()->GamePaused());

    Restart();
    // The third start gets the same eight seconds, and the screen must stay away.
    EXPECT_FALSE(RunUntil([&] { return IsOpen(ScreenIDs::NewBackgroundScreen); }, 8));
    EXPECT_EQ(ThemesManager::Instance().BackgroundThemeID(), "BG07");
    EXPECT_TRUE(Tamsel::ReceivedOffer().Value());
}

TEST_F(GiftScreen, AThemeThatIsNoTableStillShowsTheCardsAndLeadsToTheThemes) {
    TableSteps::SitDown(*this);
    TableSteps::TakeSuggestedBid(*this);
    TableSteps::WaitForTurn(*this);
    // A card back has no table picture, so that image stays empty while the sample cards are still
    // drawn.
    Open(ScreenIDs::NewBackgroundScreen, Layers::NewBackground,
         UINewBackgroundScreenData{"BackCardTheme04", EThemeCategory::Back});
    EXPECT_EQ(Image(Find("UINewBackgroundScreen/Table")).GetSprite(), "");
    EXPECT_NE(Image(Find("BottomCard")).GetSprite(), "");
    Tap("OpenThemes");
    Tap("UIThemesScreen/Close");
    Advance(1);
    EXPECT_FALSE(GameStore::Instance()->GamePaused());
}

} // namespace
} // namespace spades

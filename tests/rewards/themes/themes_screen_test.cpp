/*
 * Works the themes screen in the running app: buying, choosing, the timing of the balance bar, and
 * the pause that the screen holds over the game. The stored balance and the number on the bar are
 * read separately, because a purchase changes the first at once while the bar may wait for the
 * flying diamonds. A theme that is not owned leads to a message, which has to be answered before
 * the picker is on top again. Tests that look at the table sit down and bid first, so that cards
 * are dealt.
 */
#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "rewards/themes/themes_manager.h"
#include "support/app_test.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ThemesScreenTest : public AppTest {
protected:
    void OpenWith(int diamonds) {
        Tamsel::Diamonds().Set(diamonds);
        Open(ScreenIDs::Themes, Layers::Themes);
    }

    void SitDown() {
        TableSteps::SitDown(*this);
        TableSteps::TakeSuggestedBid(*this);
        TableSteps::WaitForTurn(*this);
    }

    void ExpectTheChosenLook() {
        // Needs the player's turn, when there is at least one legal card. A card from the hand is
        // certain to be on the table, whichever cards were dealt.
        const std::string card = TableSteps::CurrentGame().LegalPlays(HumanSeat).front().ToString();
        EXPECT_THAT(Image(Find("UIGameScreen/Felt")).GetSprite(), HasSubstr("BG02"));
        EXPECT_THAT(Image(Find(card).Part("Front")).GetSprite(), HasSubstr("FrontCardTheme02"));
        EXPECT_THAT(Image(Find(card).Part("Back")).GetSprite(), HasSubstr("BackCardTheme01"));
        EXPECT_THAT(Image(Find("Seat1/Portrait/Background")).GetSprite(), HasSubstr("AvatarBG01"));
    }

    std::string ShownBalance() const { return TextOf("UIThemesScreen/Balance"); }
    static bool IsPaused() { return GameStore::Instance()->GamePaused(); }
};

TEST_F(ThemesScreenTest, ChosenAndBoughtThemesShowOnTheTableAtOnceAndAfterARestart) {
    SitDown();
    Tamsel::Diamonds().Set(250);
    Tap("UIGameScreen/Themes");
    WaitForScreen(ScreenIDs::Themes);
    EXPECT_EQ(TextOf("Cell_BG02/Price"), "200");
    Tap("Cell_BG02");
    Tap("Accept");
    Tap("CardsTab");
    // These two are already owned, so one tap applies them and no message follows. The 50 diamonds
    // at the end confirm it: 250 less the 200 for the table.
    Tap("Cell_FrontCardTheme02");
    Tap("Cell_BackCardTheme01");
    EXPECT_TRUE(IsShown("Cell_BackCardTheme01/Check"));
    EXPECT_FALSE(IsShown("Cell_BackCardTheme02/Check"));
    Tap("AvatarsTab");
    Tap("Cell_AvatarBG01");
    ExpectTheChosenLook();

    // The same look is expected again from saved records alone.
    TableSteps::RestartWithoutGift(*this);
    TableSteps::TakeSuggestedBid(*this);
    TableSteps::WaitForTurn(*this);
    ExpectTheChosenLook();
    EXPECT_EQ(Tamsel::Diamonds().Value(), 50);
}

TEST_F(ThemesScreenTest, ADoubleTapBuysOnceAndTheBarDropsWhenTheDiamondsFly) {
    Start();
    OpenWith(500);
    Tap("Cell_BG02");
    WaitForScreen(ScreenIDs::BuyThemeMessage);
    // Taken while the button is there, since the first tap may close the message before the second
    // lands.
    const Vec2 accept = *Probe::TapPoint(Find("Accept"));
    TapAt(accept);
    TapAt(accept);
    Advance(0.5);
    EXPECT_TRUE(IsOnTop(ScreenIDs::Themes));
    EXPECT_EQ(Tamsel::Diamonds().Value(), 300);
    EXPECT_TRUE(IsShown("Cell_BG02/Check"));
    EXPECT_FALSE(IsShown("Cell_BG02/Price"));
    // Half a second in, 300 is already stored while the bar still shows 500.
    EXPECT_EQ(ShownBalance(), "500");

    Advance(0.6);
    // At 1.1 seconds the 20 flying diamonds have been created, and only with them does the bar
    // drop.
    EXPECT_EQ(Find("UIThemesScreen/Diamonds/Source").Children().size(), 20u);
    EXPECT_EQ(ShownBalance(), "300");
}

TEST_F(ThemesScreenTest, TheBarShowsTheNewBalanceWhenTheBoughtCellIsOutOfView) {
    Start();
    OpenWith(900);
    // Sent directly because the cell is not in view. With no cell for the diamonds to fly to, the
    // bar must not wait for them: 900 - 800 = 100 has to show within a tenth of a second.
    Dispatcher::Dispatch(ThemeSelectedEvent{EThemeCategory::Back, "BackCardTheme10", 800});
    Tap("Accept");
    Advance(0.1);
    EXPECT_EQ(ShownBalance(), "100");
}

TEST_F(ThemesScreenTest, NothingIsChargedForAThemeThatIsDeclinedTooDearOrWithoutPictures) {
    Start();
    ThemesDatabase catalogue = *TryLoadData<ThemesDatabase>(DataConstants::GameBundle, "ThemesDB");
    // Affordable at 10 diamonds, but its picture does not exist, so the missing picture is what
    // stops the sale.
    catalogue.Themes.push_back({.ID = "Lost", .Cost = 10, .Thumbnail = "themes/tables/Lost"});
    ThemesManager::Instance().Init(catalogue);
    OpenWith(250);

    // With 250 diamonds the first is affordable and its purchase is declined, while the second is
    // too dear. Both messages are left by the same button.
    for (const char* cell : {"Cell_BG02", "Cell_BG03"}) {
        Tap(cell);
        Tap("UIGenericMessage/Cancel");
        WaitForScreen(ScreenIDs::Themes);
    }
    Tap("Cell_Lost");
    Advance(1);
    EXPECT_TRUE(IsOnTop(ScreenIDs::Themes));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("Lost is not for sale")));
    EXPECT_EQ(Tamsel::Diamonds().Value(), 250);
    EXPECT_TRUE(IsShown("Cell_BG00/Check"));
}

TEST_F(ThemesScreenTest, TheOfferOfTheStoreStillAnswersAfterAVisitThere) {
    Start();
    OpenWith(0);
    Tap("Cell_BG02");
    // Two rounds, because an offer whose answer was used up by the first visit would look right
    // once and then leave the player stuck.
    for (int visit = 0; visit < 2; ++visit) {
        Tap("UIGenericMessage/Accept");
        Tap("UIStoreScreen/Close");
        WaitForScreen(ScreenIDs::BuyThemeMessage);
    }
    Tap("UIGenericMessage/Cancel");
    WaitForScreen(ScreenIDs::Themes);
}

TEST_F(ThemesScreenTest, HoweverItClosesTheGameIsLeftAsItWasFound) {
    SitDown();
    // The four combinations cover both earlier states and both ways of closing. A screen that
    // simply resumed the game on closing would fail where it was already paused.
    for (const bool wasPaused : {false, true}) {
        for (const bool byButton : {false, true}) {
            SCOPED_TRACE(testing::Message() << "paused " << wasPaused << ", by button " << byButton);
            Dispatcher::Dispatch(PauseGameEvent{wasPaused});
            OpenWith(0);
            // The store lies on top for a while; the pause must outlast it.
            Tap("UIThemesScreen/OpenStore");
            Tap("UIStoreScreen/Close");
            WaitForScreen(ScreenIDs::Themes);
            Advance(1);
            EXPECT_TRUE(IsPaused());
            // The button asks the screen to close, whereas popping removes it from outside. Both
            // must give back the earlier pause state.
            if (byButton)
                Tap("UIThemesScreen/Close");
            else
                PopScreensAbove(ScreenIDs::Game);
            Advance(1);
            EXPECT_FALSE(IsOpen(ScreenIDs::Themes));
            EXPECT_EQ(IsPaused(), wasPaused);
        }
    }
}

} // namespace
} // namespace spades

/*
 * Drives the menu, the store, adverts and the magic wand by tapping controls, then checks
 * balances, the screen stack and the pause. Most tests first seat the player and place a bid, then
 * set records such as Tamsel::Diamonds() directly, so that expected sums start from a known
 * number. A rule shared by many of them is that the game stays paused while a screen lies over the
 * table, and runs again once the last one closes.
 */
#include "ads/ads_manager.h"
#include "app/records/tamsel.h"
#include "app/store/spades_store.h"
#include "driver/table_steps.h"
#include "foundation/localization/localization.h"
#include "support/app_test.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

using TableSteps::CurrentGame;

class MenuAndStore : public AppTest {
protected:
    // The balance is set last, so that nothing on the way to the player's turn can change the sum
    // a test starts from.
    void PlayWith(int diamonds, EGameMode mode = EGameMode::Relaxed) {
        TableSteps::SitDown(*this, mode);
        TableSteps::TakeSuggestedBid(*this);
        TableSteps::WaitForTurn(*this);
        Tamsel::Diamonds().Set(diamonds);
    }

    void OpenMenu() {
        Tap("UIGameScreen/Menu");
        WaitForScreen(ScreenIDs::Menu);
    }

    // The point is read before the first tap, because that tap may close or cover the control. The
    // second tap lands 0.1 seconds later on whatever is there by then.
    void DoubleTap(std::string_view path) {
        const Vec2 point = Find(path).Position();
        Tap(path);
        Advance(0.1);
        TapAt(point);
    }

    void WatchAdvert(std::string_view button) {
        WaitUntil("an advert", [] { return AdsManager::Instance().HasRewarded(); });
        Tap(button);
        Advance(4);
    }

    void WaitForGameIn(EGameMode mode) {
        // An advert may come before the bid, so either one ends this wait, and the advert is
        // closed before the bid is awaited.
        WaitUntil("the bid or an advert", [this] { return IsOnTop(ScreenIDs::Bid) || IsShown("CloseAd"); });
        if (IsShown("CloseAd"))
            Tap("CloseAd");
        WaitForScreen(ScreenIDs::Bid, 40);
        EXPECT_EQ(CurrentGame().GameMode(), mode);
        EXPECT_FALSE(IsOpen(ScreenIDs::Menu));
        EXPECT_FALSE(IsPaused());
    }

    static bool IsPaused() { return GameStore::Instance()->GamePaused(); }
    static int Diamonds() { return Tamsel::Diamonds().Value(); }
};

TEST_F(MenuAndStore, AGameThatWasBidIsForfeitedOnlyOnAYes) {
    PlayWith(0);
    OpenMenu();
    Tap("Competitive");
    Tap("Cancel");
    WaitForScreen(ScreenIDs::Menu);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(CurrentGame().GameMode(), EGameMode::Relaxed);
    Tap("Competitive");
    Tap("Accept");
    // The seats empty with the game given up, and stay so until the next one begins.
    WaitUntil("the table", [this] { return IsOnTop(ScreenIDs::Game); });
    // A phase below Start shows that the old game is over and the next one has not begun.
    ASSERT_LT(CurrentGame().GamePhase(), EGamePhase::Start);
    for (const int seat : AllSeats)
        EXPECT_FALSE(IsShown(Format("Seat{0}/Counter", seat))) << seat;
    EXPECT_EQ(Image(Find("Seat2/Picture")).GetSprite(), "ui/pictures/mystery-avatar");
    WaitForGameIn(EGameMode::Competitive);
}

TEST_F(MenuAndStore, AnOnlineGameOrderedDuringTheDealIsPaidOnceAndStartsWithoutAQuestion) {
    TableSteps::SitDown(*this);
    WaitUntil("the table", [this] { return IsOpen(ScreenIDs::Game); });
    // 120 diamonds would cover the fee of 50 twice: one payment leaves 70, a second from the
    // double tap would leave 20.
    Tamsel::Diamonds().Set(120);
    Open(ScreenIDs::Menu, Layers::Menu);
    // Nothing has been bid at this point, which is why no forfeit question is expected before the
    // payment.
    ASSERT_TRUE(SpadesStore::Instance()->IsStartingGame());
    DoubleTap("Online");
    WaitUntil("the payment", [this] { return IsShown("ChangeAmount"); });
    EXPECT_EQ(TextOf("ChangeAmount"), "-50");
    EXPECT_FALSE(CanTap("OpenStore"));
    WaitForGameIn(EGameMode::Multiplayer);
    EXPECT_EQ(Diamonds(), 70);
}

TEST_F(MenuAndStore, APlayerOneDiamondShortEarnsTheEntryFeeAndLeavesAnOnlineGameWarned) {
    // One short of the fee of 50. The advert adds 50, so the menu shows 49 + 50 = 99.
    PlayWith(49, EGameMode::Multiplayer);
    OpenMenu();
    Tap("Online");
    WatchAdvert("UINoCoinsScreen/WatchAd");
    EXPECT_FALSE(CanTap("UINoCoinsScreen/WatchAd"));
    EXPECT_EQ(TextOf("UIMainMenuScreen/Balance"), "99");
    WaitForScreen(ScreenIDs::Menu);

    // Exactly the fee, so the new game leaves 0. The double tap on Accept must not start or charge
    // it twice.
    Tamsel::Diamonds().Set(50);
    Tap("Online");
    WaitForScreen(ScreenIDs::Forfeit);
    EXPECT_EQ(TextOf("UIForfeitScreen/Message"), Localize(Text::FORFEIT_MSG_ONLINE, 50));
    DoubleTap("Accept");
    WaitForGameIn(EGameMode::Multiplayer);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(MenuAndStore, APackIsBoughtOncePerDoubleTapAndTheMenuStaysPausedWithTheNewBalance) {
    // Enough for two packs at 500, so the balance itself would not stop a second purchase: one
    // leaves 600, two would leave 100.
    PlayWith(1100);
    const int wands = Tamsel::MagicWands().Value();
    OpenMenu();
    Tap("UIMainMenuScreen/OpenStore");
    WaitForScreen(ScreenIDs::Store);
    EXPECT_FALSE(IsShown("Pack2"));
    DoubleTap("Pack1/Buy");
    EXPECT_EQ(TextOf("UIStoreScreen/Diamonds/Balance"), "1100") << "the counter waits for the icons";
    Advance(1.6);
    EXPECT_EQ(TextOf("UIStoreScreen/Diamonds/Balance"), "600");
    EXPECT_EQ(TextOf("UIStoreScreen/Wands/Balance"), std::to_string(wands + 5));

    Tap("UIStoreScreen/Close");
    WaitForScreen(ScreenIDs::Menu);
    EXPECT_EQ(TextOf("UIMainMenuScreen/Balance"), "600");
    EXPECT_TRUE(IsPaused());
    Tap("UIMainMenuScreen/Close");
    Advance(0.6);
    EXPECT_FALSE(IsPaused());
}

TEST_F(MenuAndStore, TheStorePaysForAdvertsAndSendsAPoorBuyerToOne) {
    // The first advert lifts 10 to 60, still short of the pack's 500, so Buy leads to another
    // advert, which makes 110.
    PlayWith(10);
    Tamsel::MagicWands().Set(0);
    Tap("UIGameScreen/Wand");
    Tap("UINoMagicWandsScreen/Store");
    WatchAdvert("DiamondsAd/WatchAd");
    WatchAdvert("WandsAd/WatchAd");
    EXPECT_TRUE(IsPaused());
    Tap("Pack1/Buy");
    WatchAdvert("UINoCoinsScreen/WatchAd");
    WaitForScreen(ScreenIDs::Store);
    EXPECT_EQ(TextOf("UIStoreScreen/Diamonds/Balance"), "110");
    EXPECT_EQ(Tamsel::MagicWands().Value(), 1);
    Tap("UIStoreScreen/Close");
    Advance(0.6);
    EXPECT_FALSE(IsPaused());
}

TEST_F(MenuAndStore, TheWandThatAnAdvertEarnsIsUsedAtOnce) {
    PlayWith(0);
    Tamsel::MagicWands().Set(0);
    Tap("UIGameScreen/Wand");
    WatchAdvert("UINoMagicWandsScreen/WatchAd");
    // The earned wand is counted first and spent once the wand phase begins, without another tap
    // on the wand.
    EXPECT_EQ(Tamsel::MagicWands().Value(), 1);
    TableSteps::WaitForPhase(*this, EGamePhase::MagicWand);
    EXPECT_EQ(Tamsel::MagicWands().Value(), 0);
    EXPECT_FALSE(IsOpen(ScreenIDs::NoMagicWandsScreen));
}

TEST_F(MenuAndStore, TapsMadeAsTheBidClosesOpenEachScreenOnceAndTheGameWaitsForTheLast) {
    TableSteps::SitDown(*this);
    TableSteps::WaitForBidTurn(*this);
    // Both points are looked up before the bid is confirmed, so that the taps can follow at once
    // while the bid screen is closing.
    const Vec2 menu = Find("UIGameScreen/Menu").Position();
    const Vec2 profile = Find("UIGameScreen/Profile").Position();
    Tap("UIBidScreen/Confirm");
    TapAt(menu);
    TapAt(menu);
    TapAt(profile);
    WaitForScreen(ScreenIDs::ProfileScreen);
    // The stack reads from the top down, and two taps on the menu have left one menu in it.
    EXPECT_EQ(ScreenStack(), "UIProfileScreen, UIMainMenuScreen, UIGameScreen");

    Tap("UIProfileScreen/Close");
    WaitForScreen(ScreenIDs::Menu);
    // Time enough to notice a game that resumed when only the profile had closed.
    Advance(3);
    EXPECT_TRUE(IsPaused()) << "the menu is still open";
    Tap("UIMainMenuScreen/Close");
    Advance(1);
    EXPECT_EQ(ScreenStack(), "UIGameScreen");
    EXPECT_FALSE(IsPaused());
    TableSteps::PlayAnyCard(*this);
    // More than one card in the trick means that a bot has played too, so the game really runs
    // again.
    WaitUntil("the bots to answer", [] { return CurrentGame().CurrentTrick().CardsPlayed() > 1; });
}

TEST_F(MenuAndStore, ALockedLeaguesNoticeKeepsTheGamePausedUnderTheMenuAndAfterTheWand) {
    TableSteps::SitDown(*this);
    // The bots lead, so that a game let run under the notice shows at once.
    Tamsel::LastFirstPlayerID().Set(LeftSeat);
    TableSteps::WaitForBidTurn(*this);
    const Vec2 leagues = Find("UIGameScreen/Leagues").Position();
    const Vec2 menu = Find("UIGameScreen/Menu").Position();
    Tap("UIBidScreen/Confirm");
    TapAt(leagues);
    TapAt(menu);
    WaitForScreen(ScreenIDs::Menu);
    EXPECT_EQ(ScreenStack(), "UIMainMenuScreen, UIGenericMessage, UIGameScreen");
    Tap("UIMainMenuScreen/Close");
    WaitForScreen(ScreenIDs::GenericMessage);
    // Without the left seat in the lead an unchanged card count would prove little, since the
    // table might just be waiting for the player.
    ASSERT_EQ(CurrentGame().StartingPlayerId(), LeftSeat);
    const int played = CurrentGame().CurrentTrick().CardsPlayed();
    Advance(4);
    EXPECT_TRUE(IsPaused()) << "the notice is still open";
    EXPECT_EQ(CurrentGame().CurrentTrick().CardsPlayed(), played);
    Tap("UIGenericMessage/Accept");
    Advance(1);
    EXPECT_FALSE(IsPaused());

    // The wand's own pause ends under the notice, which then lets the game run when it closes.
    Tamsel::MagicWands().Set(2);
    Tamsel::UsedMagicWand().Set(true);
    TableSteps::WaitForTurn(*this);
    Tap("UIGameScreen/Wand");
    TableSteps::WaitForPhase(*this, EGamePhase::MagicWand);
    Tap("UIGameScreen/Leagues");
    WaitForScreen(ScreenIDs::GenericMessage);
    // By now the wand phase has given way to Play, so the pause that remains is the notice's.
    Advance(4);
    EXPECT_EQ(CurrentGame().GamePhase(), EGamePhase::Play);
    EXPECT_TRUE(IsPaused()) << "the notice is still open";
    Tap("UIGenericMessage/Accept");
    Advance(1);
    EXPECT_FALSE(IsPaused());
    TableSteps::PlayAnyCard(*this);
}

TEST_F(MenuAndStore, AScreenOpenedDuringTheWandKeepsTheGamePausedUntilItCloses) {
    PlayWith(0);
    // One wand for each pass of the loop.
    Tamsel::MagicWands().Set(2);
    Tamsel::UsedMagicWand().Set(true);
    // The menu, and a popup that found the game paused by the wand.
    for (const auto& [button, screen] : {std::pair{"Menu", ScreenIDs::Menu}, std::pair{"Themes", ScreenIDs::Themes}}) {
        TableSteps::WaitForTurn(*this);
        Tap("UIGameScreen/Wand");
        TableSteps::WaitForPhase(*this, EGamePhase::MagicWand);
        Tap(Format("UIGameScreen/{0}", button));
        WaitForScreen(screen);
        Advance(4);
        EXPECT_EQ(CurrentGame().GamePhase(), EGamePhase::Play) << button;
        EXPECT_TRUE(IsPaused()) << button << " is open";
        Tap(Format("{0}/Close", screen.Name));
        Advance(1);
        EXPECT_EQ(ScreenStack(), "UIGameScreen") << button;
        EXPECT_FALSE(IsPaused()) << button << " has closed";
        // Playing a card shows that the table takes input again, and moves the game on to the turn
        // that the next pass waits for.
        TableSteps::PlayAnyCard(*this);
    }
}

} // namespace
} // namespace spades

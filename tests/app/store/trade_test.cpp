/*
 * Sends the store the events of buying, choosing, gifting, throwing and using wands, and checks
 * the balance together with what the screens were told. Where a question is asked, the test
 * answers through the Result of the last dialog, and it may answer twice to prove that a price is
 * taken once. A new player's 125 diamonds and 2 wands are the base of the sums.
 */
#include "app/store/app_store_fixture.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/gifts/gifts_data.h"
#include "rewards/themes/themes_manager.h"

namespace spades {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(AppStore, PrizesAndSettingsReachTheRecords) {
    Dispatcher::Dispatch(AddDiamondsEvent{50});
    // Sends the country that is already set. Neither this nor the diamonds are passed on to the
    // screens.
    Dispatcher::Dispatch(ChangeUserCountryEvent{Tamsel::CountryCode().Value()});
    EXPECT_THAT(Screens().Heard(), IsEmpty());
    Dispatcher::Dispatch(AddMagicWandsEvent{3});
    Dispatcher::Dispatch(AddRoundsWonEvent{3});
    EXPECT_THAT(Screens().Heard(), ElementsAre("wands 3", "other"));
    // 125 + 50 diamonds, and below 2 + 3 wands.
    EXPECT_EQ(Diamonds(), 175);
    EXPECT_EQ(Tamsel::MagicWands().Value(), 5);
    EXPECT_EQ(Tamsel::RoundsWon().Value(), 3);

    // The pairs hold references, so the loop reads each record as it is after the event and not a
    // copy from before it.
    const std::pair<ESetting, BaseAppRecord<bool>&> settings[] = {{ESetting::Sounds, Tamsel::SoundsEnabled()},
                                                                  {ESetting::MercyRule, Tamsel::MercyRule()},
                                                                  {ESetting::BidSuggestions, Tamsel::BidSuggestion()},
                                                                  {ESetting::WinningScore, Tamsel::WinScoreHigh()},
                                                                  {ESetting::SandbagPenalty, Tamsel::SandbagPenalty()},
                                                                  {ESetting::ShowReactions, Tamsel::ShowReactions()},
                                                                  {ESetting::CardSorting, Tamsel::CardSortHigh()},
                                                                  {ESetting::IndividualBids, Tamsel::IndividualBids()},
                                                                  {ESetting::RightHand, Tamsel::RightHand()}};
    for (const auto& [setting, record] : settings) {
        // Sends the opposite of the default, so a setting that reaches no record, or the wrong
        // one, is noticed.
        Dispatcher::Dispatch(ChangeConfigSettingEvent{setting, !record.DefaultValue()});
        EXPECT_NE(record.Value(), record.DefaultValue()) << ToString(setting);
    }
}

TEST_F(AppStore, AWandPackIsSoldOnlyForItsFullPrice) {
    // One diamond short of the price: nothing is sold and nothing is shown.
    Tamsel::Diamonds().Set(499);
    Dispatcher::Dispatch(BuyInAppEvent{"ingame.wands.1"});
    EXPECT_THAT(Screens().Heard(), IsEmpty());

    Tamsel::Diamonds().Set(500);
    // The same pack in other letter case, which must be recognised too. At exactly 500 the sale
    // goes through and leaves 0 diamonds and 2 + 5 = 7 wands.
    Dispatcher::Dispatch(BuyInAppEvent{"InGame.Wands.1"});
    EXPECT_THAT(Screens().Heard(), ElementsAre("wands 0", "bought"));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Tamsel::MagicWands().Value(), 7);
}

TEST_F(AppStore, AnAvatarIsOfferedAndThenPaidForOnce) {
    Tamsel::Diamonds().Set(1000);
    Dispatcher::Dispatch(SelectAvatarEvent{"Raccoon"});
    EXPECT_THAT(Screens().Heard(), ElementsAre("UIGenericMessage@400"));

    Screens().Dialog.Result(EMessageResponse::Yes);
    // Asks once more for the avatar just accepted. The price may be gone only once.
    Dispatcher::Dispatch(AvatarPurchasedEvent{"Raccoon"});
    EXPECT_EQ(AvatarManager::Instance().AvatarID(), "Raccoon");
    EXPECT_EQ(Diamonds(), 1000 - AvatarManager::Instance().GetAvatar("Raccoon")->Cost);
}

TEST_F(AppStore, ALockedThemeLeadsToTheStoreOrToOnePurchase) {
    const ThemeSelectedEvent choice{EThemeCategory::BG, "BG02", 200};
    // The same locked theme with a price of 0 adds nothing to the list below, whose single
    // question belongs to the choice at 200.
    Dispatcher::Dispatch(ThemeSelectedEvent{EThemeCategory::BG, "BG02", 0});
    Dispatcher::Dispatch(choice);
    // With 125 diamonds against a price of 200, Yes leads to the store and Cancel back to the
    // themes.
    Screens().Dialog.Result(EMessageResponse::Yes);
    Screens().Dialog.Result(EMessageResponse::Cancel);
    EXPECT_THAT(Screens().Heard(), ElementsAre("UIGenericMessage@261", "UIStoreScreen@261", "back to UIThemesScreen"));

    Tamsel::Diamonds().Set(450);
    Dispatcher::Dispatch(choice);
    Screens().Dialog.Result(EMessageResponse::Yes);
    // A second Yes to the same dialog, and then choosing the theme once it is owned, must cost
    // nothing: 450 - 200 = 250 is checked after the relaunch.
    Screens().Dialog.Result(EMessageResponse::Yes);
    Dispatcher::Dispatch(choice);
    EXPECT_THAT(Screens().Heard(),
                ElementsAre("UIGenericMessage@261", "changed theme", "back to UIThemesScreen", "bought"));
    EXPECT_THAT(Telemetry::Events(), Contains("select_theme id=BG02 origin=BG00 type=BG02_to_BG00"));

    // Gives the purchase a step in which to be saved before the kill.
    Step();
    KillAndRelaunch();
    StartStore();
    EXPECT_EQ(Diamonds(), 250);
    EXPECT_EQ(ThemesManager::Instance().BackgroundThemeID(), "BG02");
}

TEST_F(AppStore, AGiftedThemeIsUnlockedAndShownUnlessThePlayerHasIt) {
    // The second gift is already owned and the third names no theme, so one screen is shown for
    // the three.
    for (const char* theme : {"BG07", "BG07", "Nowhere"})
        Store().GiveGift({.Name = "gift", .ID = theme});
    EXPECT_TRUE(ThemesManager::Instance().IsThemeUnlocked("BG07"));
    EXPECT_THAT(Screens().Heard(), ElementsAre("UINewBackgroundScreen@290"));
}

TEST_F(AppStore, OnlyThePlayerPaysForThrowingAndOnlyDuringPlay) {
    const ThrowItemEvent tomato{EThrowable::Tomato, HumanSeat, LeftSeat};
    Tamsel::Diamonds().Set(5);
    Dispatcher::Dispatch(tomato);
    StartGame();
    // The player can pay the 5, but the game is not yet in play, so the throw is refused and the
    // balance stays.
    Dispatcher::Dispatch(tomato);
    EXPECT_EQ(Diamonds(), 5);

    RunToHumanTurn();
    Dispatcher::Dispatch(tomato);
    // Thrown by a bot, so it is free. The player's tomato before it took the last 5 diamonds, and
    // the one after it brings up a dialog instead of a throw.
    Dispatcher::Dispatch(ThrowItemEvent{EThrowable::Rose, LeftSeat, HumanSeat});
    Dispatcher::Dispatch(tomato);
    Screens().Dialog.Result(EMessageResponse::Cancel);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_THAT(Screens().Heard(),
                testing::IsSupersetOf({"throw Tomato", "throw Rose", "UIGenericMessage@261", "back to UIGameScreen"}));
    // The bots answer only what was thrown.
    std::vector<std::pair<int, EThrowable>> thrown;
    for (const ThrowItemRegistry& item : TheGame().ThrownItemsHistory())
        thrown.emplace_back(item.SourceId, item.Throwable);
    EXPECT_THAT(thrown, ElementsAre(std::pair(HumanSeat, EThrowable::Tomato), std::pair(LeftSeat, EThrowable::Rose)));
}

TEST_F(AppStore, AWandIsChargedOnlyWhenItTakesEffect) {
    StartGame();
    // Clicked before the player's turn to play: no wand is taken.
    Dispatcher::Dispatch(PowerUpClickedEvent{});
    EXPECT_EQ(Tamsel::MagicWands().Value(), 2);
    RunToHumanTurn();
    Dispatcher::Dispatch(PowerUpClickedEvent{});
    // The second click in the same turn has no further effect, so one wand of the two is left.
    Dispatcher::Dispatch(PowerUpClickedEvent{});
    EXPECT_EQ(Tamsel::MagicWands().Value(), 1);
    EXPECT_THAT(Screens().Heard(), Contains("wands 0").Times(1));
}

} // namespace
} // namespace spades

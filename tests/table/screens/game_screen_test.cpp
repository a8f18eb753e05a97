/*
 * Plays at the table through the running app and compares what the game screen shows with the
 * state of the current game. PlayToFirstTurn brings a test past the bidding to the player's first
 * card, and AutoPlayer goes on to rarer moments, such as the end of a round. Where a test is about
 * events, an EventTap counts or records what the dispatcher carries. KeepScreensFromOpening stops
 * UIManager from answering, so that nothing covers the table while a test looks at it.
 */
#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "driver/auto_player.h"
#include "driver/event_tap.h"
#include "driver/table_steps.h"
#include "engine/probe.h"
#include "progression/goals/goals_manager.h"
#include "progression/goals/model/goal_events.h"
#include "progression/levels/level_manager.h"
#include "rewards/themes/themes_manager.h"
#include "support/app_test.h"
#include "support/world_test.h"
#include "table/audio/audio_manager.h"
#include "table/screens/ui_team_panel.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

using namespace TableSteps;

// The limit given to AutoPlayer for reaching the end of a round.
constexpr double kWholeRound = 300;

class GameScreenTest : public AppTest {
protected:
    void PlayToFirstTurn(EGameMode mode = EGameMode::Relaxed) {
        SitDown(*this, mode);
        TakeSuggestedBid(*this);
        WaitForTurn(*this);
    }

    void ExpectPanelsToShowTheGame() {
        for (const auto& [panel, team] :
             {std::pair{"OurPanel", CurrentGame().Team1()}, {"TheirPanel", CurrentGame().Team2()}}) {
            // Tricks come first: a team with 2 tricks on a bid of 5 shows 2/5.
            EXPECT_EQ(TextOf(Format("{0}/Bids", panel)), Format("{0}/{1}", team.Tricks(), team.Bids()));
            EXPECT_EQ(TextOf(Format("{0}/Points", panel)), std::to_string(team.GetCurrentScore()));
            EXPECT_EQ(TextOf(Format("{0}/Sandbag", panel)), std::to_string(team.Bags() + team.GameStats().Bags));
        }
    }

    // Requests to open a screen are still dispatched after this and can be tapped, but no screen
    // comes up for them. Call it once the screens that a test needs are open.
    static void KeepScreensFromOpening() { UIManager::Instance().StopObserving(); }

    bool IsHintOnTheRight() const {
        return Find("UIGameScreen/Hint").Position().x > Find("UIGameScreen/Profile").Position().x;
    }
};

TEST_F(GameScreenTest, WaitingForThePlayersBidOrCardNeedsAFrameAtMostOnceASecond) {
    SitDown(*this);
    WaitForBidTurn(*this);
    // Gives the animations time to end, so that the frames counted are those of a table at rest.
    Advance(3);
    EXPECT_LE(FramesOfASleepingWindow(60), 60);
    TakeSuggestedBid(*this);
    WaitForTurn(*this);
    Advance(3);
    EXPECT_GT(World::Current().SecondsUntilNeeded(), 0.5);
    EXPECT_LE(FramesOfASleepingWindow(60), 60);
}

// The window sleeps while the player thinks. A card tapped then flies from the hand to the trick as one tapped at once
// does, rather than leaping there by the time slept before the tap.
TEST_F(GameScreenTest, ACardTappedAfterARestFliesToTheTrick) {
    PlayToFirstTurn();
    Advance(3);
    ASSERT_GT(World::Current().SecondsUntilNeeded(), 0.5);
    const Node card = Find(CurrentGame().LegalPlays(HumanSeat).front().ToString());
    const std::optional<Vec2> point = Probe::TapPoint(card);
    ASSERT_TRUE(point);
    const Vec2 from = card.Position();
    const int held = CurrentGame().GetPlayer(HumanSeat).Hand.Cards().size();
    // Half a second of the rest had passed when the player tapped.
    Time().LengthenNextFrame(0.5);
    TapAtTapPoint(*point);
    // Shows that the tap played the card. From here on its parent is the slot in the trick, which
    // the next lines rely on.
    ASSERT_EQ(CurrentGame().GetPlayer(HumanSeat).Hand.Cards().size(), held - 1);
    const Vec2 slot = card.Parent().Position();
    // After one frame more than half of the way must be left: from 400 units away, the card has to
    // be over 200 from its slot. Counting the half second of rest as flight would bring it much
    // closer.
    EXPECT_GT((slot - card.Position()).Length(), 0.5f * (slot - from).Length()) << "one frame into its flight";
}

TEST_F(GameScreenTest, PanelsAndButtonsFollowTheRoundAndARestart) {
    SitDown(*this);
    WaitForPhase(*this, EGamePhase::Deal);
    EXPECT_EQ(TextOf("TheirPanel/Message"), "Them");
    // The caption that is the team's name stands in for its heading.
    EXPECT_FALSE(IsShown("TheirPanel/Name"));
    EXPECT_FALSE(CanTap("UIGameScreen/Menu"));

    WaitForBidTurn(*this);
    EXPECT_EQ(TextOf("OurPanel/Message"), "Waiting…");
    EXPECT_TRUE(IsShown("OurPanel/Name"));
    EXPECT_TRUE(CanTap("UIGameScreen/Menu"));
    EXPECT_FALSE(IsShown("UIGameScreen/Wand"));

    TakeSuggestedBid(*this);
    // Gives the bags a value other than nought, so that a panel that left them out would be
    // noticed.
    CurrentGame().EditTeamOf(HumanSeat).SetBags(3);
    while (CurrentGame().TurnCount() < 4)
        PlayAnyCard(*this);
    WaitForTurn(*this);
    // The panels catch up with the game after the trick is collected, so they are compared a
    // little later.
    Advance(1.5);
    ExpectPanelsToShowTheGame();
    EXPECT_EQ(GameStore::Instance()->Team2InfoPos(), Find("TheirPanel").Position());

    Restart();
    WaitUntil("the table", [&] { return IsOpen(ScreenIDs::Game); });
    // The second session brings a gift, which would cover the table.
    KeepScreensFromOpening();
    WaitForTurn(*this);
    Advance(1.5);
    // A new game would start with no turns, so this shows that the restart brought back the one in
    // progress.
    ASSERT_GE(CurrentGame().TurnCount(), 4);
    ExpectPanelsToShowTheGame();
    EXPECT_TRUE(CanTap("UIGameScreen/Wand"));
}

TEST_F(GameScreenTest, TheIntroHasLeftTheMiddleWhenTheDealBegins) {
    SitDown(*this);
    // Seeing the intro first matters: otherwise its absence during the deal could mean that it
    // never came.
    WaitUntil("the intro", [this] { return IsShown("UIGameScreen/Intro"); });
    WaitForPhase(*this, EGamePhase::Deal);
    EXPECT_FALSE(IsShown("UIGameScreen/Intro"));
}

TEST_F(GameScreenTest, OnlyTheTrickThatMakesTheBidRings) {
    PlayToFirstTurn();
    const Owner listener;
    int rings = 0;
    AudioManager::Instance().OnEffectPlayed.Connect(listener,
                                                    [&](std::string_view id) { rings += id == Sfx::BidOrNILReached; });
    const int bids = CurrentGame().Team2().Bids();
    // One short of the bid, just on it, and one past it. With a bid of 5 that is 4 tricks and no
    // ring, 5 and the first, 6 and still that one.
    for (const auto& [tricks, ringsSoFar] : {std::pair{bids - 1, 0}, {bids, 1}, {bids + 1, 1}}) {
        // No trick is complete at the player's first turn, so what is set for this seat is the
        // whole team's count.
        CurrentGame().EditPlayer(LeftSeat).TricksWon = tricks;
        Find("TheirPanel").GetComponent<UITeamPanel>()->OnTrickCollected(CurrentGame(), LeftSeat);
        Advance(1.2);
        EXPECT_EQ(rings, ringsSoFar);
        ExpectPanelsToShowTheGame();
    }
}

TEST_F(GameScreenTest, TheBannerPaysOutWaitsForAPauseAndThenLetsTheGameGoOn) {
    SitDown(*this, EGameMode::Competitive);
    // Both are read before the round is played, since the round's end changes the balance.
    const int diamonds = Tamsel::Diamonds().Value();
    const int prize = Tamsel::GameEconomy()->coins_per_round;
    AutoPlayer(*this).PlayUntil([&] { return IsShown("RoundComplete"); }, kWholeRound);
    KeepScreensFromOpening();
    int completions = 0;
    const EventTap tap([&](IFluxEvent event) { completions += event.Is<RoundAnimCompletedEvent>(); });
    EXPECT_EQ(TextOf("RoundComplete/Prize"), Format("+{0}", prize));
    EXPECT_FALSE(CanTap("UIGameScreen/Menu"));

    Dispatcher::Dispatch(PauseGameEvent{true});
    // Ten seconds are far longer than the payout takes once the game goes on, so an unchanged
    // balance means that the banner is waiting.
    Advance(10);
    EXPECT_EQ(TextOf("RoundComplete/Balance"), std::to_string(diamonds));

    Dispatcher::Dispatch(PauseGameEvent{false});
    WaitUntil("the new balance", [&] { return TextOf("RoundComplete/Balance") == std::to_string(diamonds + prize); });
    // The event belongs to the end of the banner, not to the payout. Three seconds later it must
    // have come once, with the banner gone.
    EXPECT_EQ(completions, 0);
    Advance(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsShown("RoundComplete"));
}

TEST_F(GameScreenTest, ADoubleTapOnTheWandSpendsOne) {
    PlayToFirstTurn();
    const int wands = Tamsel::MagicWands().Value();
    const Vec2 wand = Find("UIGameScreen/Wand").Position();
    TapAt(wand);
    TapAt(wand);
    EXPECT_TRUE(CurrentGame().MagicWandInUse());
    // A second wand spent would show here as two fewer.
    EXPECT_EQ(TextOf("UIGameScreen/Wand/Count"), std::to_string(wands - 1));
}

TEST_F(GameScreenTest, TheWandIsRefusedWhileATrickWaitsToBeCollected) {
    SitDown(*this);
    // A trick whose last card broke spades stays on the table a moment, here with the player to lead the next one.
    AutoPlayer(*this, EGameMode::Relaxed).PlayUntil([] {
        // There may be no running game while AutoPlayer is at work, hence the check for null
        // before the game is asked anything.
        const Game* game = GameStore::RunningGame();
        return game && game->GamePhase() == EGamePhase::Play && game->CurrentTrick().IsComplete() &&
               game->CurrentPlayerId() == HumanSeat;
    });
    const int wands = Tamsel::MagicWands().Value();
    int reveals = 0;
    const EventTap tap([&](IFluxEvent event) { reveals += event.Is<MagicWandUsedEvent>(); });
    Advance(0.1);
    TapAt(Find("UIGameScreen/Wand").Position());
    // Waits past the collection of the trick, so that a reveal merely put off until then would be
    // counted too.
    WaitUntil("the next trick", [] { return CurrentGame().CurrentTrick().IsEmpty(); });
    EXPECT_EQ(Tamsel::MagicWands().Value(), wands);
    EXPECT_EQ(reveals, 0);
}

TEST_F(GameScreenTest, TheWandIsRefusedOnceThePlayerHasPlayed) {
    PlayToFirstTurn();
    const int wands = Tamsel::MagicWands().Value();
    int reveals = 0;
    const EventTap tap([&](IFluxEvent event) { reveals += event.Is<MagicWandUsedEvent>(); });
    // Looked up before the card is played, so that the tap on the wand can follow it without
    // delay.
    const Vec2 wand = Find("UIGameScreen/Wand").Position();
    // The button still looks ready in the frame after the card.
    Tap(CurrentGame().LegalPlays(HumanSeat).front().ToString());
    TapAt(wand);
    Advance(1);
    EXPECT_EQ(Tamsel::MagicWands().Value(), wands);
    EXPECT_EQ(reveals, 0);
    EXPECT_FALSE(CurrentGame().MagicWandInUse());
}

TEST_F(GameScreenTest, TheHintAnswersAtOnceInAnOnlineGameAndAgainOnASecondTap) {
    PlayToFirstTurn(EGameMode::Multiplayer);
    RC_AI& ai = Tamsel::AI().Edit();
    // Players in an online game now take 3 to 4 seconds. The hint has to come within 0.8, so it
    // can't be subject to that delay.
    ai.ai_online_min_play_time = 3;
    ai.ai_online_max_play_time = 4;
    int hints = 0;
    const EventTap tap([&](IFluxEvent event) { hints += event.Is<ShowHintCardEvent>(); });
    for (int taps = 1; taps <= 2; ++taps) {
        Tap("UIGameScreen/Hint");
        Advance(0.8);
        EXPECT_EQ(hints, taps);
    }
}

TEST_F(GameScreenTest, AnOnlineGameHasNoWand) {
    PlayToFirstTurn(EGameMode::Multiplayer);
    EXPECT_FALSE(IsShown("UIGameScreen/Wand"));
}

TEST_F(GameScreenTest, EachButtonOpensItsScreen) {
    PlayToFirstTurn(EGameMode::Competitive);
    Tap("UIGameScreen/Leagues");
    WaitForScreen(ScreenIDs::GenericMessage);
    Tap("UIGenericMessage/Accept");
    // The first tap on Leagues brought up a message. At level 4 the same button is expected to
    // open the leagues, as the table below has it.
    LevelManager::Instance().Debug_SetLevel(4);
    // With none left, the wand's button leads to a screen instead of being used.
    Tamsel::MagicWands().Set(0);

    WaitForScreen(ScreenIDs::Game);
    KeepScreensFromOpening();
    std::string pushed;
    const EventTap tap([&](IFluxEvent event) {
        // Keeps the last request as its screen and layer. The entries below all differ, so a
        // button that asks for nothing leaves the previous text and fails.
        if (const auto* push = event.As<PushScreenEvent>())
            pushed = Format("{0} {1}", push->ScreenID, push->Layer);
    });
    for (const auto& [button, screen] : {std::pair{"Profile", "UIProfileScreen 1500"},
                                         {"Score", "UIGameScoreScreen 240"},
                                         {"Menu", "UIMainMenuScreen 210"},
                                         {"Settings", "UISettingsScreen 240"},
                                         {"Themes", "UIThemesScreen 260"},
                                         {"Goals", "UIGoalsScreen 240"},
                                         {"Leagues", "UILeaguesScreen 1100"},
                                         {"Wand", "UINoMagicWandsScreen 253"}}) {
        Tap(Format("UIGameScreen/{0}", button));
        Advance(0.3);
        EXPECT_EQ(pushed, screen);
    }
}

TEST_F(GameScreenTest, ItFollowsTheHandTheThemeAndTheGoals) {
    PlayToFirstTurn();
    // The repeated false shows that a setting sent again doesn't flip the layout, and the rest
    // covers a change in both directions.
    for (const bool rightHand : {false, false, true, false}) {
        Dispatcher::Dispatch(ChangeConfigSettingEvent{ESetting::RightHand, rightHand});
        Advance(0.1);
        EXPECT_EQ(IsHintOnTheRight(), rightHand);
    }
    Dispatcher::Dispatch(StartNewGameEvent{EGameMode::Relaxed, EGameOrigin::ColdStart});
    WaitForPhase(*this, EGamePhase::Bid);
    EXPECT_FALSE(IsHintOnTheRight());

    ThemesManager::Instance().UnlockTheme("BG03");
    Dispatcher::Dispatch(ThemeSelectedEvent{EThemeCategory::BG, "BG03"});
    EXPECT_EQ(Image(Find("UIGameScreen/Felt")).GetSprite(), "themes/tables/BG03");

    EXPECT_FALSE(IsShown("UIGameScreen/Goals/Dot"));
    // Changes the goal behind the screen's back. The dot follows the event dispatched next.
    GoalsManager::Instance().Debug_SetGoalCompleted(0);
    Dispatcher::Dispatch(GoalsUpdatedEvent{});
    EXPECT_TRUE(IsShown("UIGameScreen/Goals/Dot"));
}

} // namespace
} // namespace spades

/*
 * Checks how a finished round or game is scored, shown and paid for. The first test works on
 * RoundFigures alone, and the others run the app: EndRoundWith puts a made-up RoundOutcome into
 * the game, and the screens that follow are read with TextOf and Column. Balances and experience
 * are compared before and after, so that adverts, restarts and early exits can't pay twice. The
 * last tests cover notices that pause the game or replace it.
 */
#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "driver/auto_player.h"
#include "driver/result_steps.h"
#include "platform/device.h"
#include "progression/goals/goals_manager.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "support/app_test.h"
#include "support/card_table.h"
#include "support/telemetry.h"
#include "table/screens/results/ui_outcome_screens.h"
#include "table/screens/results/ui_score_sheet.h"

namespace spades {
namespace {

using testing::ElementsAre;
using namespace TableSteps;

// The fields are both teams' totals and bags before the round, then bids and tricks by seat, where
// the first and third seat are ours. Here we bid 5 and nil and take 6 and 0: 50 + 1 for the extra
// trick, 50 for the nil, and 61 + 51 + 50 = 162. They bid 5 and take 7 for 52, but their bags go
// from 3 to 5 and cost 50: 103 + 52 - 50 = 105.
constexpr RoundOutcome kMidGame{{61, 103}, {1, 3}, {5, 3, 0, 2}, {6, 4, 0, 3}};
constexpr RoundOutcome kWin{{203, 172}, {3, 2}, {4, 3, 3, 3}, {5, 2, 3, 3}};
constexpr RoundOutcome kLoss{{182, 211}, {2, 1}, {4, 4, 0, 2}, {4, 5, 1, 3}};

// Our figures in five rounds: a bid made with two extra tricks, a bid missed, a nil made, a nil
// failed, and two nils at once. In the fourth, a bid of 4 with 6 tricks gives 42, and 8 + 2 = 10
// bags bring the penalty of 100. In the third, 9 bags stay 9 and cost nothing.
TEST(RoundFigures, SplitTheRoundsScoreIntoPointsNilsAndBagPenalty) {
    const struct {
        std::array<int, SeatCount> Bids, Tricks;
        int BagsBefore, Points, Nil, Penalty;
    } cases[] = {{{3, 3, 2, 3}, {4, 3, 3, 3}, 0, 52, 0, 0},
                 {{3, 3, 2, 3}, {2, 5, 2, 4}, 0, -50, 0, 0},
                 {{0, 3, 4, 3}, {0, 5, 4, 4}, 9, 40, 100, 0},
                 {{0, 3, 4, 3}, {2, 3, 4, 4}, 8, 42, -100, -100},
                 {{0, 6, 0, 6}, {0, 7, 0, 6}, 0, 0, 200, 0}};
    for (const auto& expected : cases) {
        GameState game({.SandbagPenalty = true, .HighScore = true});
        game.EditTeamOf(HumanSeat).SetStats(120, expected.BagsBefore);
        const Round& round = ScoreRound(game, expected.Bids, expected.Tricks);
        // Built after the scoring, yet the previous bags and total must come out as SetStats put
        // them in.
        const RoundFigures figures(game, game.Team1(), round.Team1Stats);
        EXPECT_THAT((std::array{figures.RoundPoints, figures.NilPoints, figures.BagsPenalty, figures.PrevBags,
                                figures.PrevTotalPoints}),
                    ElementsAre(expected.Points, expected.Nil, expected.Penalty, expected.BagsBefore, 120));
    }
}

class ResultScreensTest : public AppTest {
protected:
    void SitDown(EGameMode mode = EGameMode::Competitive) {
        // The qualified name is needed, since the member of the same name hides the function and
        // would call itself.
        TableSteps::SitDown(*this, mode);
        // Goals that no made-up round completes.
        const AGoal goal{EGoalKind::GoalPlayAmountOfCards, {.Id = 25, .RequiredCount = 400}};
        GoalsManager::Instance().Debug_GenerateGoals(goal, goal, goal);
    }

    void Reach(ScreenID screen, const RoundOutcome& round) {
        EndRoundWith(*this, round);
        WaitForScreen(screen);
    }

    void WaitForButtons(ScreenID screen) {
        WaitUntil("the buttons", [&] { return CanTap(screen.ToString() + "/Continue"); });
        Advance(0.1);
    }

    // Points, nil, bags, bag penalty and total, as far as they are shown.
    std::string Column(std::string_view team) const {
        // Rows that aren't shown are left out without a gap, so the number of figures tells which
        // sheet it is: five on the full one, three without bags, one when there is just a total.
        std::string figures;
        for (const char* row : {"RoundPoints", "NilPoints", "Bags", "BagsPenalty", "TotalPoints"})
            if (const std::string path = Format("ScoreSheet/{0}/{1}", team, row); IsShown(path))
                figures += (figures.empty() ? "" : " ") + TextOf(path);
        return figures;
    }

    static int Diamonds() { return Tamsel::Diamonds().Value(); }
    static int EarnedXP() { return LevelManager::Instance().GetTotalEarnedXP(); }
    static bool IsPaused() { return GameStore::Instance()->GamePaused(); }
};

// The round's results are kept from one round to the next: shown again, they count the new round from its start and
// hold the buttons until they have, as the first time.
TEST_F(ResultScreensTest, TheRoundIsCountedUpBeforeThePlayerMayGoOn) {
    // The second round starts where the first ended: totals of 162 and 105, our 2 bags, and their
    // bags back at 0 after the penalty. We then bid 7 and take 6, so 162 - 70 = 92.
    const struct {
        RoundOutcome Round;
        const char *OurStart, *TheirStart, *Title, *Our, *Their;
    } rounds[] = {
        {kMidGame, "0 0 1/5 0 61", "0 0 3/5 0 103", "Round 1 results", "+51 +50 2/5 0 162", "+52 0 5/5 -50 105"},
        {{{162, 105}, {2, 0}, {3, 3, 4, 2}, {2, 4, 4, 3}},
         "0 0 2/5 0 162",
         "0 0 0/5 0 105",
         "Round 2 results",
         "-70 0 2/5 0 92",
         "+52 0 2/5 0 157"}};
    SitDown();
    World::Get<Device>().EditSettings().Ads.Fill = false;
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.Title);
        Reach(ScreenIDs::EndRound, round.Round);
        // Read as soon as the screen is up: the round's own figures are still 0, beside the bags
        // and total from before it.
        EXPECT_EQ(Column("Our"), round.OurStart);
        EXPECT_EQ(Column("Their"), round.TheirStart);
        EXPECT_FALSE(CanTap("UIRoundResultsScreen/Continue"));
        EXPECT_FALSE(CanTap("UIRoundResultsScreen/Menu"));
        WaitForButtons(ScreenIDs::EndRound);
        EXPECT_EQ(TextOf("UIRoundResultsScreen/Title"), round.Title);
        EXPECT_EQ(Column("Our"), round.Our);
        EXPECT_EQ(Column("Their"), round.Their);

        // A visit to the menu must lead back to the results, with Continue still working.
        Tap("UIRoundResultsScreen/Menu");
        Tap("UIMainMenuScreen/Close");
        Tap("UIRoundResultsScreen/Continue");
        WaitForPhase(*this, EGamePhase::Bid);
        EXPECT_FALSE(IsOpen(ScreenIDs::EndRound));
    }
}

TEST_F(ResultScreensTest, WithoutSoundsAndBagsTheShortSheetIsReadyAtOnce) {
    Start();
    // These settings are changed before the welcome screen is left, so the game that follows
    // starts with them.
    Tamsel::SandbagPenalty().Set(false);
    Dispatcher::Dispatch(ChangeConfigSettingEvent{ESetting::Sounds, false});
    Tap("UIWelcomeScreen/Continue");
    WaitUntil("a game", GameStore::RunningGame);
    Tamsel::WatchedNil().Set(true);
    Reach(ScreenIDs::EndRound, kMidGame);
    Advance(0.4);
    EXPECT_TRUE(CanTap("UIRoundResultsScreen/Continue"));
    // The two extra tricks still count as points, but bags and penalty have no row: 103 + 52 =
    // 155.
    EXPECT_EQ(Column("Their"), "+52 0 155");
}

TEST_F(ResultScreensTest, AWinShowsItsRewardsAndAnAdvertPaysOnce) {
    SitDown(EGameMode::Multiplayer);
    Reach(ScreenIDs::Win, kWin);
    // The 75 diamonds are already in this balance when the splash shows. The slot therefore starts
    // at 75 less and counts up to what the player has.
    const int balance = Diamonds();
    WaitForScreen(ScreenIDs::EndScoreScreen, 4);
    EXPECT_EQ(TextOf("DiamondsReward/Amount"), "+75");
    EXPECT_EQ(TextOf("OnlineInfo/Value"), "50");
    EXPECT_FALSE(IsShown("LeagueReward"));
    WaitUntil("the diamonds", [this] { return IsShown("DiamondsSlot"); });
    EXPECT_EQ(TextOf("DiamondsSlot/Balance"), std::to_string(balance - 75));
    WaitForButtons(ScreenIDs::EndScoreScreen);
    EXPECT_EQ(Column("Our"), "+71 0 4/5 0 274");
    EXPECT_EQ(EarnedXP(), 50);
    EXPECT_EQ(Diamonds(), balance);

    Tap("UIEndScoreScreen/WatchAd");
    Advance(7);
    EXPECT_FALSE(IsShown("UIEndScoreScreen/WatchAd"));
    // The advert adds 50 on top, and the same sum is expected after leaving the screen.
    EXPECT_EQ(TextOf("DiamondsSlot/Balance"), std::to_string(balance + 50));
    Tap("UIEndScoreScreen/Continue");
    WaitForScreen(ScreenIDs::Menu);
    EXPECT_EQ(Diamonds(), balance + 50);
    EXPECT_EQ(EarnedXP(), 50);
}

TEST_F(ResultScreensTest, AGameClosedDuringItsDecidingRoundsBannerOpensOnItsVictory) {
    SitDown();
    const int balance = Diamonds();
    EndRoundWith(*this, kWin);
    WaitForPhase(*this, EGamePhase::EndRound);
    Restart();
    // The win is counted on reopening, although the app was closed before any result was shown.
    // Playing on to the next bid then shows that it isn't counted again.
    WaitUntil("the victory", [] { return Tamsel::GamesWon().Value() == 1; });
    AutoPlayer(*this).PlayUntil([] { return GameStore::RunningGame() && CurrentGame().IsToBid(HumanSeat); }, 120);
    EXPECT_EQ(Tamsel::GamesWon().Value(), 1);
    EXPECT_EQ(EarnedXP(), 50);
    // The balance dates from before the round, so both the round's prize and the win's must have
    // been paid, once each.
    EXPECT_EQ(Diamonds(), balance + Tamsel::GameEconomy()->coins_per_round + Tamsel::GameEconomy()->coins_per_win);
}

// The parameter is how many seconds after the win the app is closed.
class QuitAfterWinTest : public ResultScreensTest, public testing::WithParamInterface<double> {};

TEST_P(QuitAfterWinTest, TheWinIsWorthItsExperienceOnce) {
    SitDown();
    Reach(ScreenIDs::Win, kWin);
    Advance(GetParam());
    Restart();
    EXPECT_EQ(EarnedXP(), 50);
}

// In the splash, as it closes, among the figures, and among the stars.
INSTANTIATE_TEST_SUITE_P(SecondsLater, QuitAfterWinTest, testing::Values(0, 3.2, 5, 10));

TEST_F(ResultScreensTest, BeatingTheBossShowsTheWeeksProgressBeforeTheDiamonds) {
    SitDown();
    // The level comes first, since the challenge has a minimum level for the player.
    LevelManager::Instance().Debug_SetLevel(Tamsel::WeeklyBoss()->min_player_level);
    WeeklyBossManager::Instance().StartChallenge();
    WeeklyBossManager::Instance().GuaranteeNextBoss();
    Reach(ScreenIDs::EndScoreScreen, kWin);
    EXPECT_EQ(TextOf("WeeklyBar/Victories"), "Wins: 0/3");
    WaitUntil("the diamonds", [this] { return IsShown("DiamondsSlot"); });
    // The bar opened on the old count and has moved on by the time the diamonds appear.
    EXPECT_EQ(TextOf("WeeklyBar/Victories"), "Wins: 1/3");
    EXPECT_EQ(Tamsel::WeeklyData()->ProgressAtLastUIVisit, 1);
    EXPECT_EQ(Column("Our"), "274");
}

TEST_F(ResultScreensTest, ALossBringsNothingAndLeadsToTheGoalsThatAreDue) {
    SitDown();
    Reach(ScreenIDs::EndScoreScreen, kLoss);
    WaitForButtons(ScreenIDs::EndScoreScreen);
    // Our 4 is made with 4 tricks, and the one trick taken on nil counts as an extra but costs 50:
    // 182 + 41 - 50 = 173.
    EXPECT_EQ(Column("Our"), "+41 -50 3/5 0 173");
    EXPECT_TRUE(IsShown("Defeated"));
    EXPECT_FALSE(IsShown("UIEndScoreScreen/WatchAd"));
    EXPECT_EQ(TextOf("UIEndScoreScreen/Continue"), "New game");
    EXPECT_EQ(EarnedXP(), 0);

    // With a goal completed, closing the results leads to the goals first and from there to the
    // menu.
    GoalsManager::Instance().Debug_SetGoalCompleted(0);
    Tap("UIEndScoreScreen/Close");
    Tap("UIGoalsScreen/Continue");
    WaitForScreen(ScreenIDs::Menu);
}

TEST_F(ResultScreensTest, TheScorePopupShowsTheTotalsAndHoldsTheGame) {
    SitDown();
    TakeSuggestedBid(*this);
    WaitForTurn(*this);
    CurrentGame().EditTeamOf(LeftSeat).SetStats(-40, 0);
    Tap("UIGameScreen/Score");
    WaitForScreen(ScreenIDs::ScoreScreen);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(TextOf("UIGameScoreScreen/Their/Score"), "-40");
    for (int seat : AllSeats)
        EXPECT_EQ(Find(Format("UIGameScoreScreen/Face{0}/Picture", seat)).GetString("source"),
                  Find(Format("Seat{0}/Picture", seat)).GetString("source"));
    Tap("UIGameScoreScreen/Close");
    Advance(1);
    EXPECT_FALSE(IsPaused());
}

TEST_F(ResultScreensTest, TheDisconnectNoticeResumesTheGameUnlessTheMenuIsOpen) {
    SitDown(EGameMode::Multiplayer);
    TakeSuggestedBid(*this);
    WaitForTurn(*this);
    const auto answer = [this](std::string button) {
        Open(ScreenIDs::GameDisconnectScreen, Layers::Disconnect);
        EXPECT_TRUE(IsPaused());
        Tap("UIGameDisconnectScreen/" + button);
        Advance(1);
    };
    answer("Continue");
    EXPECT_FALSE(IsPaused());
    // Both buttons end in the menu, which keeps the game paused. The second time round, the notice
    // opens while the menu is already there.
    for (const char* button : {"Menu", "Close"}) {
        answer(button);
        EXPECT_TRUE(IsOnTop(ScreenIDs::Menu));
        EXPECT_TRUE(IsPaused());
    }
    EXPECT_THAT(Telemetry::Events(), testing::IsSupersetOf({"disconnect_popup_continue_game",
                                                            "disconnect_popup_main_menu", "disconnect_popup_close"}));
}

TEST_F(ResultScreensTest, TheDefeatNoticeStartsAnotherGameOfTheSameMode) {
    SitDown(EGameMode::Relaxed);
    TakeSuggestedBid(*this);
    WaitForTurn(*this);
    const std::string lostGame = CurrentGame().Uuid();
    Open(UIDefeatScreen::Identity, Layers::EndScore);
    Tap("UIDefeatScreen/Continue");
    Advance(1);
    EXPECT_EQ(ScreenStack(), "UIGameScreen");
    // The mode alone wouldn't tell the new game from the lost one, so the identifiers are compared
    // as well.
    EXPECT_NE(CurrentGame().Uuid(), lostGame);
    EXPECT_EQ(CurrentGame().GameMode(), EGameMode::Relaxed);
}

} // namespace
} // namespace spades

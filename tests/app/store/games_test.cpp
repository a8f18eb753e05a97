/*
 * Plays whole and broken-off games through the app store and checks the records, the saved game
 * and the screens after kills, relaunches and time away. A test that comes back must start the
 * store again and hand over before a game can go on, and it then waits for CurrentGame before
 * reading TheGame(). Heard() empties its list with each call, so an expectation on the screens
 * covers only what came since the one before it.
 */
#include "app/store/app_store_fixture.h"
#include "progression/goals/goals_manager.h"
#include "progression/levels/level_manager.h"

namespace spades {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AppStoreGames : public AppStore {
protected:
    void KillAndComeBack() {
        KillAndRelaunch();
        StartStore();
        Store().OnBoostrapSuccess();
    }

    // The clock skips between pausing and resuming, so the span counts as time away and not as
    // time at the table.
    static void GoAwayFor(TimeSpan time) {
        World::Current().SetPaused(true);
        Time().Skip(time);
        World::Current().SetPaused(false);
    }

    // Reads the file anew, so it tells what a later launch would find and not what the running
    // store holds.
    static bool HasSavedGame() { return GameData::Load(GameData::kFileName).Game().has_value(); }
};

TEST_F(AppStoreGames, TheFirstSessionWelcomesAndLaterOnesDealInTheLastMode) {
    Store().OnBoostrapSuccess();
    Advance(5);
    EXPECT_THAT(Screens().Heard(), ElementsAre("UIWelcomeScreen@100"));
    // Differs from StartGame's default of Relaxed, so the launch below can only deal this mode by
    // remembering it.
    StartGame(EGameMode::Multiplayer);

    Relaunch();
    StartStore();
    Store().OnBoostrapSuccess();
    EXPECT_THAT(Screens().Heard(), Contains("UIGameScreen@1"));
    EXPECT_EQ(TheGame().GameMode(), EGameMode::Multiplayer);
}

TEST_F(AppStoreGames, AWholeGamePaysForEveryRoundAndLeavesNoSave) {
    StartGame();
    RunUntil([] { return TheGame().IsOver(); });
    // Read before the kill: the finished game leaves no save, so TheGame() no longer gives these
    // afterwards.
    const int rounds = static_cast<int>(TheGame().Rounds().size());
    const bool won = TheGame().GamePhase() == EGamePhase::GameWon;

    KillAndComeBack();
    EXPECT_FALSE(HasSavedGame());
    // The player starts with 125. A game won in three rounds ends at 125 + 30 + 25 = 180, and the
    // same game lost at 155.
    EXPECT_EQ(Diamonds(), 125 + 10 * rounds + (won ? 25 : 0));
    EXPECT_EQ(Tamsel::RoundsPlayed(), rounds);
    EXPECT_EQ(Tamsel::GamesPlayed(), 1);
    EXPECT_EQ(Store().StatsData().GetStats(EGameMode::Relaxed)->RoundsCompleted, rounds);
    EXPECT_EQ(Store().StatsData().GetStats(EGameMode::Relaxed)->Games.size(), 1u);
}

TEST_F(AppStoreGames, OnlyVictoryPaysAndOnlineItPaysMore) {
    // Gives what the result alone paid: the pay for the round is taken off. A balance that rises
    // by 35 at 10 a round gives 25, and a defeat that pays just the round gives 0.
    const auto finish = [&](EGameMode mode, bool won) {
        StartGame(mode);
        RunToHumanTurn();
        const int before = Diamonds();
        TheGame().Debug_EndGame(won);
        RunUntil([] { return TheGame().IsOver(); });
        return Diamonds() - before - Tamsel::GameEconomy()->coins_per_round;
    };
    EXPECT_EQ(finish(EGameMode::Competitive, true), 25);
    EXPECT_THAT(Screens().Heard(), Contains("UIVictoryScreen@0"));
    EXPECT_EQ(finish(EGameMode::Multiplayer, true), 75);
    EXPECT_EQ(finish(EGameMode::Multiplayer, false), 0);
    // The call after the competitive game emptied the list, so this one covers both online games,
    // the won and the lost.
    EXPECT_THAT(Screens().Heard(), Contains("UIEndScoreScreen@1020"));
    // Two of the three games were won, yet the event may be logged just once.
    EXPECT_THAT(Telemetry::Events(), Contains("won_first_game").Times(1));
    EXPECT_EQ(Store().StatsData().GetStats(EGameMode::Multiplayer)->Games.size(), 2u);
}

TEST_F(AppStoreGames, AKilledGameGoesOnFromItsLastCardAndPaysForARoundOnce) {
    StartGame();
    // 22 of the 52 cards are down: five whole tricks and two cards of the sixth. The kill thus
    // falls in the middle of a trick.
    RunUntil([] { return TheGame().CardsInHands() == 30; });
    const std::string uuid = TheGame().Uuid();
    KillAndComeBack();
    RunUntil([] { return Store().CurrentGame(); });
    EXPECT_EQ(TheGame().Uuid(), uuid);
    EXPECT_EQ(TheGame().CardsInHands(), 30);

    // Kills once in each closing phase. A round paid again on resuming would show below as a
    // second round played and as more than 125 + 10 = 135 diamonds.
    for (const EGamePhase phase : {EGamePhase::CloseRound, EGamePhase::EndRound}) {
        RunUntil([phase] { return Store().CurrentGame() && TheGame().GamePhase() == phase; });
        KillAndComeBack();
    }
    RunUntil([] { return Store().CurrentGame() && TheGame().GamePhase() == EGamePhase::Bid; });
    EXPECT_EQ(Tamsel::RoundsPlayed(), 1);
    EXPECT_EQ(Diamonds(), 135);

    // A stray card while bidding leaves the save as it was.
    Dispatcher::Dispatch(CardPlayedEvent{HumanSeat, TheGame().LegalPlays(HumanSeat).front()});
    Step();
    EXPECT_TRUE(GameData::Load(GameData::kFileName).Game()->CanResume());
}

// The cards the player has played today, as the goal of the first session counts them: one for each trick.
int CardsGoalCount() {
    for (const AGoal& goal : GoalsManager::Instance().CurrentGoals())
        if (goal.Kind() == EGoalKind::GoalPlayAmountOfCards)
            return goal.CurrentCount();
    // Returning 0 here would look like a goal without progress, so a missing goal ends the test.
    throw Error("The first session has no goal for cards played.");
}

TEST_F(AppStoreGames, ATrickCutShortByAKillCountsForTheGoalsOnce) {
    StartGame();
    // Killed in the second in which the trick is shown complete: its goals had not been counted yet.
    RunUntil([] { return TheGame().TurnCount() == 2 && TheGame().GamePhase() == EGamePhase::CollectingTrick; });
    // The second trick lies complete, but only the first is in the count. Resuming has to add the
    // second.
    ASSERT_EQ(CardsGoalCount(), 1);
    KillAndComeBack();
    RunUntil([] { return Store().CurrentGame(); });
    EXPECT_EQ(CardsGoalCount(), 2);

    // Killed after they were counted, while the save still holds the trick on the table.
    RunUntil([] { return TheGame().TurnCount() == 3 && TheGame().CurrentTrick().IsEmpty(); });
    // Makes sure the kill falls in the gap: the running game has cleared the table, while the file
    // still has the complete trick. Counting it again on resuming would give 4 below in place of
    // 3.
    ASSERT_TRUE(GameData::Load(GameData::kFileName).Game()->_CurrentTrick._IsComplete);
    KillAndComeBack();
    RunUntil([] { return Store().CurrentGame(); });
    EXPECT_EQ(CardsGoalCount(), 3);
    RunUntil([] { return TheGame().TurnCount() == 4; });
    RunUntil([] { return TheGame().CurrentTrick().IsEmpty(); });
    EXPECT_EQ(CardsGoalCount(), 4);
}

TEST_F(AppStoreGames, ACardPlayedJustBeforeQuittingIsKept) {
    StartGame();
    RunToHumanTurn();
    // No step is run between the card and the relaunch, so the card must reach the file without
    // one. The hand of 13 is then saved with 12.
    Dispatcher::Dispatch(CardPlayedEvent{HumanSeat, TheGame().LegalPlays(HumanSeat).front()});
    Relaunch();
    EXPECT_EQ(GameData::Load(GameData::kFileName).Game()->Restore().State.GetPlayer(HumanSeat).Hand.Cards().size(),
              12u);
}

TEST_F(AppStoreGames, DamagedFilesAreReportedAndANewGameStarts) {
    for (const std::string_view name : {StatsData::kFileName, GameData::kFileName})
        SaveFile::Write(SaveFile::PathOf(name), "{");
    KillAndComeBack();
    // Exactly one report for each file, the stats before the game.
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("stats data"), HasSubstr("current game data")));
    EXPECT_EQ(TheGame().GamePhase(), EGamePhase::None);

    // Unlike the lone brace above, this is valid JSON. It names a phase but leaves out the rest of
    // the game, so it has to be refused for its content.
    SaveFile::Write(SaveFile::PathOf(GameData::kFileName),
                    R"({"_Game":{"_Version":5,"_GamePhase":5},"_Initialized":true,"_Version":1})");
    KillAndComeBack();
    EXPECT_EQ(TheGame().GamePhase(), EGamePhase::None);
}

TEST_F(AppStoreGames, AnAbandonedGameCountsAsLostAndASecondRequestIsDropped) {
    StartGame();
    RunToHumanTurn();
    Dispatcher::Dispatch(StartNewGameEvent{EGameMode::Competitive});
    // Comes while the competitive game is still being started, so it is dropped: the mode stays
    // Competitive, and two games count as started, not three.
    StartGame(EGameMode::Multiplayer);
    EXPECT_EQ(TheGame().GameMode(), EGameMode::Competitive);
    EXPECT_EQ(Tamsel::GamesStarted().Value(), 2);
    EXPECT_EQ(Store().StatsData().GetStats(EGameMode::Relaxed)->GamesLost, 1);
    EXPECT_EQ(Tamsel::GamesLost().Value(), 0);
}

TEST_F(AppStoreGames, TheWeeklyChallengeAndTheRatingComeBeforeAGameThatThePlayerAskedFor) {
    LevelManager::Instance().Debug_SetLevel(4);
    Tamsel::RoundsWon().Set(5);
    // Saved before the kill, so that the next launch finds the five rounds won.
    Tamsel::Save();
    KillAndComeBack();
    RunUntil([] { return !Store().IsStartingGame(); });
    // The launch deals without the promotion or the rating, though the level and the rounds are
    // already there. They come once the player asks for a game.
    EXPECT_THAT(Screens().Heard(), ElementsAre("other", "UIGameScreen@1"));

    StartGame();
    EXPECT_THAT(Screens().Heard(), ElementsAre("back to UIGameScreen", "left the game", "UIWeeklyPromoScreen@0",
                                               "other", "UIRateScreen@2000", "other", "UIGameScreen@1"));
}

TEST_F(AppStoreGames, TimeAwayEndsAnOnlineTableOnceAndAfterAnHourTheSession) {
    const char* notice = "UIGameDisconnectScreen@252";
    StartGame(EGameMode::Multiplayer);
    RunToHumanTurn();
    GoAwayFor(TimeSpan::FromSeconds(119));
    EXPECT_THAT(Screens().Heard(), Not(Contains(notice)));
    // Past the limit for the table but short of an hour: the notice appears and the session stays
    // the first. After 61 minutes a second session begins, without another notice.
    GoAwayFor(TimeSpan::FromMinutes(59));
    EXPECT_THAT(Screens().Heard(), Contains(notice));
    EXPECT_EQ(Tamsel::SessionCount().Value(), 1);
    GoAwayFor(TimeSpan::FromMinutes(61));
    EXPECT_THAT(Screens().Heard(), IsEmpty());
    EXPECT_EQ(Tamsel::SessionCount().Value(), 2);
}

TEST_F(AppStoreGames, ALowBatteryHalvesTheFrameRate) {
    // The limit is inclusive: 30 percent still counts as low, 31 does not.
    for (const auto& [percent, rate] : {std::pair{30, 30}, {31, 60}}) {
        World::Get<Device>().EditSettings().Device.BatteryPercent = percent;
        Advance(1.1);
        EXPECT_EQ(Time().TargetFrameRate(), rate);
    }
}

} // namespace
} // namespace spades

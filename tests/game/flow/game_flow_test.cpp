#include "game/flow/game_flow_fixture.h"
#include "game/seeds/campaign_manager.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each of these runs with the rule-based bots and with the behaviour trees.
struct BothBots : GameFlowTest, testing::WithParamInterface<int> {
    BothBots() { UseBots(GetParam()); }

    static void PlayFirstLegalCard() {
        Dispatcher::Dispatch(CardPlayedEvent{HumanSeat, TheGame().LegalPlays(HumanSeat).front()});
    }
};
INSTANTIATE_TEST_SUITE_P(GameFlow, BothBots, testing::Values(1, 2));

TEST_P(BothBots, AWholeGameRunsWithoutAScreen) {
    Tamsel::ShowReactions().Set(true);
    StartGame(EGameMode::Competitive);
    RunUntil([] { return TheGame().IsOver(); });

    const std::vector<Round>& rounds = TheGame().Rounds();
    const int count = static_cast<int>(rounds.size());
    // Exactly one result may be announced, and it must agree with the game's own outcome.
    EXPECT_THAT(Table().Results, ElementsAre(TheGame().Outcome() == EGameOutcome::Won));
    // Every round lays the whole deck, so five rounds of 52 cards would give 260 plays.
    EXPECT_EQ(std::ssize(Table().Plays), count * DeckSize);
    EXPECT_EQ(Table().RoundsRewarded, count);
    EXPECT_EQ(Tamsel::RoundsStarted().Value(), count);
    EXPECT_GT(Table().Reactions, 0);
    // The human opens round 1 and the lead moves on one seat each round, so round 2 starts at seat
    // 2 and round 5 at seat 1 again.
    for (const Round& round : rounds)
        EXPECT_EQ(round.StartingPlayer, NextSeat(round.Num - 1));
    using enum EGamePhase;
    EXPECT_THAT(std::span(Table().Phases).first(8),
                ElementsAre(Start, PickDeck, Deal, Bid, Play, CloseRound, EndRound, NewRound));
    EXPECT_EQ(Table().Snapshots.front()._Seed, CampaignManager::GetFirstGameSeed());
    EXPECT_EQ(TheGame().CurRemRoundData().team1_points, rounds.back().Team1Stats.Score);
    EXPECT_THAT(Telemetry::Exceptions(), IsEmpty());
    EXPECT_THAT(_Complaints, IsEmpty());
}

// Plays one round straight through, then resumes from each of its snapshots and expects the
// identical round. This works only if the bots choose the same cards again after a restore.
TEST_P(BothBots, ARoundResumedAfterAnyCardEndsTheSameAndIsRewardedOnce) {
    StartGame();
    RunUntil([] { return !Table().Shown.empty(); });
    const Round straight = TheGame().LastRound();
    // A copy is needed because the table keeps adding snapshots during the resumed games.
    const std::vector<SerializedGame> snapshots = Table().Snapshots;
    // One snapshot follows each card and one more follows the completed round: 52 + 1 = 53.
    ASSERT_EQ(snapshots.size(), DeckSize + 1u);

    for (const SerializedGame& snapshot : snapshots) {
        Table().Shown.clear();
        Table().RoundsRewarded = 0;
        Resume(snapshot);
        RunUntil([] { return !Table().Shown.empty(); });
        EXPECT_THAT(TheGame().Rounds(), ElementsAre(straight));
        // The last snapshot was taken after the round had been completed and rewarded, so resuming
        // it must not reward again. Comparing addresses finds it, which is why the loop variable
        // must be a reference.
        EXPECT_EQ(Table().RoundsRewarded, &snapshot == &snapshots.back() ? 0 : 1);
    }
    // The game resumed from the finished round must also be able to go on and complete a second
    // one.
    RunUntil([] { return TheGame().Rounds().size() == 2; });
    EXPECT_THAT(_Complaints, IsEmpty());
}

TEST_P(BothBots, AHintShowsALegalCardOnlyInThePlayersTurn) {
    StartGame();
    RunToHumanTurn();
    Dispatcher::Dispatch(HintClickedEvent{});
    Advance(1);
    ASSERT_EQ(Table().Hints.size(), 1u);
    EXPECT_TRUE(TheGame().IsLegalPlay(HumanSeat, Table().Hints[0]));
    // The human leads the first round, so nothing was played before the hint, and the hint must
    // not play a card itself.
    EXPECT_THAT(Table().Plays, IsEmpty());

    // One that the player does not wait for, and one while a bot is thinking.
    Dispatcher::Dispatch(HintClickedEvent{});
    PlayFirstLegalCard();
    Dispatcher::Dispatch(HintClickedEvent{});
    Advance(1);
    EXPECT_EQ(Table().Hints.size(), 1u);
    EXPECT_THAT(Telemetry::Exceptions(), IsEmpty());
}

TEST_P(BothBots, AWandIsRefusedWhileABotThinksAndInTheTurnHoldsTheGameAndIsPaidOnce) {
    Tamsel::MagicWands().Set(2);
    // A bot now thinks for a second, so the click half a second after the human's card falls
    // within its turn.
    Tamsel::AI().Edit().ai_play_time = 1;
    StartGame();
    RunToHumanTurn();
    PlayFirstLegalCard();
    Advance(0.5);
    Dispatcher::Dispatch(PowerUpClickedEvent{});
    EXPECT_FALSE(TheGame().MagicWandInUse());
    EXPECT_EQ(Tamsel::MagicWands().Value(), 2);

    RunToHumanTurn();
    const size_t plays = Table().Plays.size();
    Dispatcher::Dispatch(PowerUpClickedEvent{});
    // The second click must neither open another dialog nor cost another wand.
    Dispatcher::Dispatch(PowerUpClickedEvent{});
    // PlaysByItself is false since RunToHumanTurn, so the dialog stays open and ten seconds must
    // not move the game on.
    Advance(10);
    EXPECT_THAT(Table().Shown, ElementsAre("wand"));
    EXPECT_TRUE(Store().GamePaused());
    EXPECT_EQ(TheGame().GamePhase(), EGamePhase::MagicWand);

    Table().DialogOpen = false;
    RunUntil([] { return TheGame().GamePhase() == EGamePhase::Play; });
    EXPECT_TRUE(Tamsel::UsedMagicWand().Value());
    // One wand is still left, but a click while the first is in use must not spend it: the count
    // goes from 2 to 1 and stays there.
    Dispatcher::Dispatch(PowerUpClickedEvent{});
    EXPECT_EQ(Tamsel::MagicWands().Value(), 1);
    PlayFirstLegalCard();
    EXPECT_EQ(Table().Plays.size(), plays + 1);

    // The earlier wand must have run out first, so that the next refusal is due to having none
    // left.
    RunUntil([] { return !TheGame().MagicWandInUse(); });
    Tamsel::MagicWands().Set(0);
    Dispatcher::Dispatch(PowerUpClickedEvent{});
    EXPECT_EQ(TheGame().GamePhase(), EGamePhase::Play);
}

TEST_P(BothBots, BotsPonderOnlyWhileTheyPassForOnlinePlayers) {
    RC_AI& ai = Tamsel::AI().Edit();
    ai.ai_play_time = 1;
    ai.ai_online_min_play_time = 4;
    ai.ai_online_max_play_time = 5;
    const std::tuple<EGameMode, bool, bool> cases[] = {{EGameMode::Relaxed, false, false},
                                                       {EGameMode::Multiplayer, false, true},
                                                       {EGameMode::Multiplayer, true, false}};
    for (const auto& [mode, disconnected, ponders] : cases) {
        // Set again before each game so that the human leads and LeftSeat is the next to be asked.
        Tamsel::LastFirstPlayerID().Set(HumanSeat);
        StartGame(mode);
        RunToHumanTurn();
        TheGame().SetOnlineDisconnect(disconnected);
        PlayFirstLegalCard();
        const double asked = Time().Now();
        RunUntil([] { return !TheGame().IsToPlay(LeftSeat); });
        // Pondering allows 4.0 to 5.4 seconds, around the configured range of 4 to 5 plus some
        // overhead; otherwise the bot takes 0.95 to 1.45 seconds for its configured 1.
        EXPECT_NEAR(Time().Now() - asked, ponders ? 4.7 : 1.2, ponders ? 0.7 : 0.25) << ToString(mode);
    }
}

TEST_P(BothBots, AGameMayBeReplacedAtAnyMoment) {
    // Leaves 46 games, each 0.35 seconds later than the one before, from 0.05 up to 15.8 seconds.
    for (double seconds = 0.05; seconds < 16; seconds += 0.35) {
        StartGame();
        Advance(seconds);
    }
    StartGame();
    // Cards of the abandoned games are dropped here, so a count other than one deck means that
    // something of an old game still acts on the new one.
    Table().Plays.clear();
    RunUntil([] { return TheGame().RoundFinished(); });
    EXPECT_EQ(std::ssize(Table().Plays), DeckSize);
    EXPECT_THAT(_Complaints, IsEmpty());
}

using GameFlow = GameFlowTest;

TEST_F(GameFlow, TakesOnlyALegalCardFromTheSeatWhoseTurnItIs) {
    StartGame();
    RunToHumanTurn();
    const CardList mine = TheGame().GetPlayer(HumanSeat).Hand.Cards();
    const Card theirs = TheGame().GetPlayer(LeftSeat).Hand.Cards().front();
    ASSERT_TRUE(mine.back().IsSpade());
    // In order: a spade led too early, a card the human does not hold, a seat out of turn, a seat
    // that does not exist, the one legal play, and a second card after the turn has passed on.
    for (const CardPlayedEvent& attempt : std::vector<CardPlayedEvent>{{HumanSeat, mine.back()},
                                                                       {HumanSeat, theirs},
                                                                       {LeftSeat, theirs},
                                                                       {7, theirs},
                                                                       {HumanSeat, mine[0]},
                                                                       {HumanSeat, mine[1]}})
        Dispatcher::Dispatch(attempt);
    EXPECT_THAT(Table().Plays, ElementsAre(PlayedCard{HumanSeat, mine[0]}));
    EXPECT_EQ(TheGame().CardsInHands(), DeckSize - 1);

    Dispatcher::Dispatch(PauseGameEvent{true});
    Advance(10);
    EXPECT_EQ(Table().Plays.size(), 1u);
    Dispatcher::Dispatch(PauseGameEvent{false});
    Advance(10);
    // The human's card and three bots' cards make four. There may be more, because a bot that wins
    // the trick leads the next one before the human is asked.
    EXPECT_GE(Table().Plays.size(), 4u);
}

TEST_F(GameFlow, ExplainsABotsNilBeforeTheFirstCard) {
    Table().PlaysByItself = false;
    // LeftSeat leads, so all three bots play before the human and the game then stops after
    // exactly three cards.
    Tamsel::LastFirstPlayerID().Set(LeftSeat);
    StartGame();
    RunUntil([] { return TheGame().BidsPlaced() == SeatCount; });
    // Seats 1, 3 and 4 all bid nil, yet only the partner's, seat 3, is expected to be explained.
    for (int seat : {HumanSeat, PartnerSeat, RightSeat})
        TheGame().EditPlayer(seat).Bid = Bid(0);
    Advance(10);
    EXPECT_THAT(Table().Shown, ElementsAre("nil 3"));
    EXPECT_THAT(Table().Plays, IsEmpty());
    Table().DialogOpen = false;
    Advance(10);
    EXPECT_EQ(Table().Plays.size(), 3u);
}

TEST_F(GameFlow, OnlyOnlinePlayersGrowImpatientAndOnlyOnceATurn) {
    // The counter is not reset between games, so the case that expects no notice has to come
    // first.
    for (const auto& [mode, notices] : {std::pair(EGameMode::Relaxed, 0), {EGameMode::Multiplayer, 1}}) {
        StartGame(mode);
        RunToHumanTurn();
        Advance(11);
        EXPECT_EQ(Table().SlowTurns, 0);
        Advance(30);
        EXPECT_EQ(Table().SlowTurns, notices);
    }
}

TEST_F(GameFlow, AGameSavedAfterItsDecidingRoundResumesIntoItsResult) {
    StartGame();
    RunToHumanTurn();
    TheGame().Debug_EndGame(true);
    // Saved before the game reaches its end, so the resumed game has to get to the result by
    // itself.
    const SerializedGame saved = TheGame().Snapshot();
    RunUntil([] { return TheGame().IsOver(); });

    Resume(saved);
    EXPECT_EQ(TheGame().GamePhase(), EGamePhase::GameWon);
    // One win comes from the first game and one from the resumed game.
    EXPECT_THAT(Table().Results, ElementsAre(true, true));
    EXPECT_THAT(Table().Shown, IsEmpty());
}

TEST_F(GameFlow, AnOnlineGameLeftForMinutesDisconnectsOnce) {
    StartGame(EGameMode::Multiplayer);
    RunToHumanTurn();
    // The counts are totals: one minute away gives no notice, three minutes give the first, and
    // three more add none.
    const std::pair<double, size_t> absences[] = {{1, 0}, {3, 1}, {3, 1}};
    for (const auto& [minutes, notices] : absences) {
        const SerializedGame saved = TheGame().Snapshot();
        Time().Skip(TimeSpan::FromMinutes(minutes));
        Resume(saved);
        EXPECT_EQ(Table().Shown.size(), notices);
    }
}

} // namespace
} // namespace spades

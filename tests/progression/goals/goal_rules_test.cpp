/*
 * Feeds small hand-made game states to goals and checks how far each goal's count moves. The
 * helpers build a trick, a round or a finished game; GoalOf supplies a goal with known parameters,
 * and CountAfter applies one state to a copy of it. The main table pairs each goal with a state
 * that counts and near misses that do not. The remaining tests cover streaks, the stored form and
 * the daily draw.
 */
#include "game/rules/game_state.h"
#include "progression/goals/goal_templates.h"

#include <gtest/gtest.h>

#include <set>

namespace spades {
namespace {

using enum EGoalUpdateTrigger;
using Id = EGoalIdentifier;

// A trick such as "JH 2H 5H 3S", in playing order from the leader's seat.
GameState TrickOf(int leader, std::string_view cards) {
    GameState game;
    int seat = leader;
    // Each card is one rank letter, one suit letter and a space, hence the step of three.
    // TrickOf(2, "AH JH 5H 3S") gives seat 2 the ace, seats 3 and 4 the next two, and seat 1, the
    // player, the three of spades. Fewer cards leave the trick unfinished, as "2H AH" does on
    // purpose.
    for (size_t at = 0; at < cards.size(); at += 3, seat = NextSeat(seat)) {
        const Card card(ECardSuit(Card::Suits.find(cards[at + 1])), ECardRank(Card::Ranks.find(cards[at])));
        game.EditPlayer(seat).Hand = Hand(CardList{card});
        game.AddCardToTrick(seat, card);
    }
    return game;
}

GameState SpadesBrokenBy(int seat) {
    GameState game;
    game.StartRound(seat, 1, false);
    return game;
}

// By seat: the player, the left opponent, the partner, the right opponent.
struct PlayedRound {
    std::array<int, SeatCount> Bids;
    // Across the four seats these add up to 13, as in a full round.
    std::array<int, SeatCount> Tricks;
};

void Play(GameState& game, const PlayedRound& round) {
    for (const int seat : AllSeats) {
        // Seats count from 1 and the arrays from 0. Bids and tricks are both filled in before
        // EndRound, which closes the round on them.
        game.EditPlayer(seat).Bid = Bid(round.Bids[seat - 1]);
        game.EditPlayer(seat).TricksWon = round.Tricks[seat - 1];
    }
    game.EndRound();
}

GameState RoundOf(const PlayedRound& round, EGameMode mode = EGameMode::Relaxed) {
    GameState game({.Mode = mode});
    Play(game, round);
    return game;
}

// The player and partner bid 4 + 3 and take exactly 7; the opponents bid and take 6.
constexpr PlayedRound kWon{{4, 3, 3, 3}, {4, 3, 3, 3}};
constexpr PlayedRound kWonBiddingFive{{5, 3, 2, 3}, {5, 3, 2, 3}};
constexpr PlayedRound kWonBiddingThree{{3, 3, 4, 3}, {3, 3, 4, 3}};
// The side bids 7 and takes 6, because the player falls one short of a bid of 4.
constexpr PlayedRound kSet{{4, 3, 3, 3}, {3, 4, 3, 3}};
// Both sides bid 8 and miss, with 7 and 6 tricks, so WinRounds must not count it.
constexpr PlayedRound kTied{{4, 4, 4, 4}, {3, 3, 4, 3}};
constexpr PlayedRound kNilMade{{0, 4, 5, 4}, {0, 4, 5, 4}};
// The nil and the partner's bid of 1 are both made, so MeetTeamBids counts this round, but
// BidNilSuccessful does not: a made nil is not enough for that goal.
constexpr PlayedRound kNilMadeButLost{{0, 5, 1, 6}, {0, 6, 1, 6}};
// The side takes 7 tricks for a bid of 5, yet the player's broken nil keeps MeetTeamBids from
// counting. GoNilAmountOfTimes does count it, since there the bid alone matters.
constexpr PlayedRound kNilFailed{{0, 3, 5, 3}, {1, 3, 6, 3}};
constexpr PlayedRound kNilAgainstNil{{0, 5, 8, 0}, {0, 5, 8, 0}};
// Both opponents bid nil and take a trick each, so BustEnemyTeamNils moves by two for this single
// round.
constexpr PlayedRound kTwoNilsBusted{{4, 0, 4, 0}, {5, 1, 6, 1}};
// The opponents take 6 of the 7 they bid, without any nil. That separates MakeEnemyTeamMissBids,
// which counts it, from BustEnemyTeamNils, which does not.
constexpr PlayedRound kOpponentsSet{{4, 4, 3, 3}, {4, 3, 3, 3}};

// A game to 250 that ended on these totals.
GameState GameOf(int ours, int theirs, int rounds, const PlayedRound& first = kWon) {
    GameState game;
    // Just the first round can differ, so a single high bid or missed bid among otherwise good
    // rounds is enough to fail a goal that looks at the whole game.
    for (int round = 0; round < rounds; ++round)
        Play(game, round == 0 ? first : kWon);
    // Set after the rounds are played, so that these totals replace whatever the rounds scored.
    game.EditTeamOf(HumanSeat).SetStats(ours, 0);
    game.EditTeamOf(LeftSeat).SetStats(theirs, 0);
    return game;
}

// The template, with whatever it draws at random pinned down.
AGoal GoalOf(Id id, int requiredCount = 4) {
    SeededRandom random(1);
    // Identifiers start at 1 and follow the order of the templates, so identifier 14 is found at
    // index 13. The main table checks this for each row through Identifier().
    GoalData data = CreateGoalTemplates(random, false).at(static_cast<int>(id) - 1).Serialize();
    data.RequiredCount = requiredCount;
    data.Suit = ECardSuit::Hearts;
    // Four is the highest bid allowed for WinAmountOfGamesWithBidEqualOrGreater, but the lowest
    // that counts for BidAmountOrMoreAndWinAmountOfTimes.
    data.MaxBid = 4;
    data.GameMode = EGameMode::Competitive;
    // A lead of 51 (521 to 470) then counts and one of exactly 50 does not. The other score goals
    // keep their template's value, which the table probes at 275 against 274 and 225 against 224.
    if (id == Id::WinAGameWithMorePoints)
        data.Score = 50;
    // The excepted goal keeps its template's own number of rounds: 8 rounds count and 7 do not.
    if (id != Id::WinGameInMoreRoundAndMoreScore)
        data.Rounds = 5;
    return AGoal::Deserialize(data).value();
}

// The goal is taken by value, so the caller's copy keeps its count and can be tried against one
// state after another.
int CountAfter(AGoal goal, const GameState& game) {
    goal.UpdateGoal(game);
    return goal.CurrentCount();
}

TEST(GoalRules, EveryTemplateCountsWhatItAsksForAndNothingElse) {
    struct Case {
        Id Goal;
        EGoalUpdateTrigger Trigger;
        GameState Counts;
        std::vector<GameState> DoNotCount;
        // How far the count moves for the state in Counts.
        int Amount = 1;
    };
    const GameState ruffed = TrickOf(2, "AH JH 5H 3S");
    // The player trumps with the three of spades, but seat 2 follows with the four and takes the
    // trick.
    const GameState overruffed = TrickOf(4, "JH 3S 4S 5H");
    const GameState lostHeart = TrickOf(1, "2H AH 3H 4H");
    const GameState wonHeart = TrickOf(1, "KH 2H 3H 4H");
    const GameState wonSpadeLead = TrickOf(1, "AS 2S 3S 4S");
    // Lost by ten points although each round was kWon, so MeetTeamBidsEveryRound counts it while
    // the goals for winning a game do not.
    const GameState lostGame = GameOf(260, 270, 5);
    // The player leads by 300 but is short of 250 points, and WinGames does not count such a win.
    const GameState mercyWin = GameOf(100, -200, 5);

    const std::vector<Case> cases{
        {Id::TrumpOneTrick, OnTrickEnd, ruffed, {wonSpadeLead, wonHeart}},
        {Id::PlayCardOfRandomSuitAnAmountOfTimes, OnTrickEnd, lostHeart, {ruffed}},
        {Id::WinAmountOfGamesWithBidEqualOrGreater,
         OnGameEnd,
         GameOf(250, 0, 3, kWonBiddingThree),
         {GameOf(250, 0, 3, kWonBiddingFive), lostGame}},
        {Id::WinGamesInEqualOrMoreRounds, OnGameEnd, GameOf(250, 0, 5), {GameOf(250, 0, 4), lostGame}},
        {Id::WinTrickWithKing, OnTrickEnd, wonHeart, {TrickOf(1, "KH AH 3H 4H"), wonSpadeLead}},
        {Id::WinTricksInSingleRound, OnTrickEnd, wonHeart, {lostHeart}},
        {Id::BidAmountOrMoreAndWinAmountOfTimes, OnRoundEnd, RoundOf(kWon), {RoundOf(kWonBiddingThree), RoundOf(kSet)}},
        {Id::MeetTeamBids, OnRoundEnd, RoundOf(kNilMadeButLost), {RoundOf(kSet), RoundOf(kNilFailed)}},
        {Id::TrumpATrick, OnTrickEnd, ruffed, {overruffed}},
        {Id::WinAGameWithMorePoints, OnGameEnd, GameOf(521, 470, 5), {GameOf(520, 470, 5), mercyWin}},
        {Id::PlayCardOfSuit, OnTrickEnd, lostHeart, {ruffed}},
        {Id::WinTricksWithSuit, OnTrickEnd, wonHeart, {lostHeart, ruffed}},
        {Id::PlayAceAmountOfTimes, OnTrickEnd, TrickOf(1, "AH 2S 3H 4H"), {wonSpadeLead, lostHeart}},
        {Id::PlayKingAmountOfTimes, OnTrickEnd, wonHeart, {TrickOf(1, "KC 2C 3C 4C")}},
        {Id::PlayQueenAmountOfTimes, OnTrickEnd, TrickOf(1, "QH AH 3H 4H"), {wonHeart}},
        {Id::PlayJackAmountOfTimes, OnTrickEnd, TrickOf(1, "JH AH 3H 4H"), {ruffed}},
        {Id::WinGamesInEqualOrLessRounds, OnGameEnd, GameOf(250, 0, 5), {GameOf(250, 0, 6), lostGame}},
        {Id::MeetPersonalBids, OnRoundEnd, RoundOf(kNilMade), {RoundOf(kNilFailed), RoundOf(kSet)}},
        {Id::MakeEnemyTeamMissBids, OnRoundEnd, RoundOf(kTwoNilsBusted), {RoundOf(kWon)}},
        {Id::BustEnemyTeamNils,
         OnRoundEnd,
         RoundOf(kTwoNilsBusted),
         {RoundOf(kNilAgainstNil), RoundOf(kOpponentsSet)},
         2},
        {Id::BidNilSuccessful,
         OnRoundEnd,
         RoundOf(kNilMade),
         {RoundOf(kNilMadeButLost), RoundOf(kNilFailed), RoundOf(kWon)}},
        {Id::BreakSpades, OnSpadesBroken, SpadesBrokenBy(HumanSeat), {SpadesBrokenBy(PartnerSeat)}},
        {Id::WinConsecutiveTricksInRound, OnTrickEnd, wonHeart, {lostHeart}},
        {Id::TrumpJacks,
         OnTrickEnd,
         TrickOf(2, "JH JD 5H 3S"),
         {TrickOf(2, "AH 2H 5H JS"), overruffed, TrickOf(1, "AH JH 2H 3H")}},
        {Id::PlayAmountOfCards, OnTrickEnd, lostHeart, {TrickOf(1, "2H AH")}},
        {Id::WinRoundsInGameMode,
         OnRoundEnd,
         RoundOf(kWon, EGameMode::Competitive),
         {RoundOf(kWon), RoundOf(kSet, EGameMode::Competitive)}},
        {Id::WinGameInMoreRoundAndMoreScore, OnGameEnd, GameOf(275, 0, 8), {GameOf(274, 0, 8), GameOf(275, 0, 7)}},
        {Id::WinGameWithEnemyScoreMoreThan, OnGameEnd, GameOf(250, 225, 5), {GameOf(250, 224, 5), lostGame}},
        {Id::WinTricks, OnTrickEnd, ruffed, {overruffed}},
        {Id::WinGames, OnGameEnd, GameOf(250, 249, 5), {lostGame, mercyWin}},
        {Id::WinRounds, OnRoundEnd, RoundOf(kWon), {RoundOf(kTied), RoundOf(kSet)}},
        {Id::MeetTeamBidsEveryRound, OnGameEnd, lostGame, {GameOf(250, 0, 3, kSet), GameOf(250, 0, 3, kNilFailed)}},
        {Id::WinRoundNilAgainstNil, OnRoundEnd, RoundOf(kNilAgainstNil), {RoundOf(kNilMade), RoundOf(kTwoNilsBusted)}},
        {Id::GoNilAmountOfTimes, OnRoundEnd, RoundOf(kNilFailed), {RoundOf(kTwoNilsBusted)}},
        {Id::BreakSpadesAmountOfTimesOneGame, OnSpadesBroken, SpadesBrokenBy(HumanSeat), {SpadesBrokenBy(LeftSeat)}},
    };

    std::set<EGoalKind> kinds;
    for (const Case& row : cases) {
        SCOPED_TRACE(ToString(row.Goal));
        const AGoal goal = GoalOf(row.Goal);
        kinds.insert(goal.Kind());
        EXPECT_EQ(goal.Identifier(), row.Goal);
        EXPECT_EQ(goal.UpdateTrigger(), row.Trigger);
        EXPECT_EQ(CountAfter(goal, row.Counts), row.Amount);
        for (const GameState& game : row.DoNotCount)
            EXPECT_EQ(CountAfter(goal, game), 0) << "case " << &game - row.DoNotCount.data();
    }
    // One identifier value stands for no goal and has no row; a newly added identifier fails here
    // until it gets one.
    EXPECT_EQ(cases.size(), EnumValues<Id>().size() - 1);
    EXPECT_EQ(kinds.size(), EnumValues<EGoalKind>().size());
    EXPECT_EQ(CountAfter(GoalOf(Id::MakeEnemyTeamMissBids), RoundOf(kOpponentsSet)), 1);
}

TEST(GoalRules, ALostTrickEndsAStreakUnlessItIsComplete) {
    const GameState lost = TrickOf(1, "2H AH 3H 4H");
    AGoal streak = GoalOf(Id::WinConsecutiveTricksInRound);
    AGoal total = GoalOf(Id::WinTricksInSingleRound);
    streak.AddProgress(2);
    total.AddProgress(2);
    // Two of the four required.
    EXPECT_FLOAT_EQ(streak.Progress(), 0.5f);
    EXPECT_EQ(CountAfter(streak, lost), 0);
    EXPECT_EQ(CountAfter(total, lost), 2);

    // The streak still holds 2, because CountAfter changed a copy. Adding 5 would make 7, but the
    // count stops at the required 4, and a completed streak survives the lost trick.
    streak.AddProgress(5);
    EXPECT_EQ(CountAfter(streak, lost), 4);
}

TEST(GoalRules, AGoalStoresOnlyItsOwnParameters) {
    AGoal goal = GoalOf(Id::PlayKingAmountOfTimes);
    goal.AddProgress(3);
    // GoalOf set MaxBid to 4 and Rounds to 5, but a goal about playing a card uses neither, so
    // both are written as 0.
    EXPECT_EQ(ToJson(goal.Serialize()),
              R"({"Id":14,"CurrentCount":3,"RequiredCount":4,"MaxBid":0,"Score":0,"Rounds":0,"Rank":11,"Suit":1,)"
              R"("GameMode":0,"Collected":false,"Type":"Tavolan.Spades.Goals.GoalPlayCardOfSuitAmountOfTimes"})");
}

TEST(GoalRules, ANewDayRepeatsNoneOfYesterdaysGoalsAndInTimeBringsEveryOne) {
    SeededRandom random(7);
    const std::vector<AGoal> templates = CreateGoalTemplates(random, true);
    std::vector<AGoal> yesterday;
    std::set<int> seen;
    // The seed fixes the whole run of draws, so the outcome is repeatable. On the first day there
    // is no yesterday to avoid.
    for (int day = 0; day < 200; ++day) {
        const std::vector<AGoal> today = DrawDailyGoals(templates, yesterday, random);
        std::set<int> ids;
        for (const AGoal& goal : today)
            ids.insert(goal.Id());
        ASSERT_EQ(ids.size(), 3u);
        for (const AGoal& goal : yesterday)
            EXPECT_FALSE(ids.contains(goal.Id()));
        // merge moves ids out of the local set, so the checks on it have to come first.
        seen.merge(ids);
        yesterday = today;
    }
    EXPECT_EQ(seen.size(), templates.size());
}

} // namespace
} // namespace spades

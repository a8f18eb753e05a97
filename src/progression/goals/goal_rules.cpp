/*
 * Defines for each kind of goal when it is asked, how long its progress lasts and how much a
 * moment adds to it. MakeRules builds the table from small questions about the game, and Rule
 * wraps each question in Counted, so that a yes, a no or a number comes out as an int. RuleOf
 * finds the row for a kind, and the goal then calls the row's Count with the game and its own
 * data. The player is HumanSeat within a trick, but the first player of Team1 in a round's
 * statistics.
 */
#include "progression/goals/goal_rules.h"

#include "game/rules/game_state.h"

namespace spades {
namespace {

// Each rule is a question about the player, put to a game that it only reads.
using Game = const GameState&;
using Goal = const GoalData&;

// Used by rules with the trick-end trigger, so it reads the current trick as it stands at that
// moment.
Card CardPlayed(Game game) {
    return game.CurrentTrick().CardOf(HumanSeat);
}

bool WonTrick(Game game) {
    return game.CurrentTrick().Winner() == HumanSeat;
}

bool WonWithSpade(Game game) {
    return WonTrick(game) && CardPlayed(game).IsSpade();
}

// Leaves out the player's seat alone, so the partner's card counts as much as an opponent's.
// Trumping a trick in which the partner played the Jack therefore advances a goal that asks for
// Jacks.
bool AnotherSeatPlayed(Game game, ECardRank rank) {
    return std::ranges::any_of(game.CurrentTrick().Cards(), [rank](const PlayedCard& played) {
        return played.PlayerID != HumanSeat && played.Card.Rank() == rank;
    });
}

// Reads the last round, which is why the rules that use it directly have the round-end trigger.
// Rules about a whole game go through InEveryRound or the team totals instead.
const TeamStats& Ours(Game game) {
    return game.LastRound().Team1Stats;
}

const TeamStats& Theirs(Game game) {
    return game.LastRound().Team2Stats;
}

// A tied round is not a win.
bool WonRound(Game game) {
    return Ours(game).Score > Theirs(game).Score;
}

bool FailedNil(int bid, int tricks) {
    return bid == 0 && tricks > 0;
}

// Adds two yes-or-no answers, so the result runs from 0 to 2. GoalBustEnemyTeamNils uses it as its
// count, and two failed nils in one round advance that goal by 2.
int FailedNils(const TeamStats& team) {
    return FailedNil(team.P1Bids, team.P1Tricks) + FailedNil(team.P2Bids, team.P2Tricks);
}

// A failed nil spoils the round even when the team has tricks enough. With bids of 4 and 0, tricks
// of 5 and 0 meet the bids, but tricks of 4 and 1 do not, although both add up to 5.
bool MetBids(const TeamStats& team) {
    return FailedNils(team) == 0 && team.P1Tricks + team.P2Tricks >= team.P1Bids + team.P2Bids;
}

// The player's own nil must hold and the team must also win the round; a nil by the partner does
// not count.
bool WonRoundWithNil(Game game) {
    return WonRound(game) && Ours(game).P1Bids == 0 && Ours(game).P1Tricks == 0;
}

int OurTotal(Game game) {
    return game.Team1().GameStats().Score;
}

int TheirTotal(Game game) {
    return game.Team2().GameStats().Score;
}

// On points only: a game that the opponents lose to the mercy rule counts for no goal.
bool WonGame(Game game) {
    // Both conditions are needed. With a winning score of 250, 260 to 240 is a win, while 240 to
    // 100 is not, and neither is 260 to 260.
    return OurTotal(game) > TheirTotal(game) && OurTotal(game) >= game.WinScore();
}

int RoundsPlayed(Game game) {
    return static_cast<int>(game.Rounds().size());
}

// Projects each round to our team's statistics before asking, so the question takes a TeamStats
// rather than a Round. A game without rounds answers yes.
bool InEveryRound(Game game, auto holdsForOurTeam) {
    return std::ranges::all_of(game.Rounds(), holdsForOurTeam, &Round::Team1Stats);
}

// Lets a rule answer with a plain yes or no.
template <class Question>
int Counted(Game game, Goal goal) {
    // The question is created anew from its type, which works for lambdas without captures. A rule
    // can therefore be a plain function pointer, and a lambda that captured something would not
    // compile here. A bool answer converts to 0 or 1.
    if constexpr (std::invocable<Question, Game>)
        return Question()(game);
    else
        return Question()(game, goal);
}

template <class Question>
GoalRule Rule(EGoalKind kind, EGoalUpdateTrigger trigger, EGoalSpan span, Text key,
              FixedList<EGoalArgument, 3> arguments, Question) {
    // The last parameter has no name because its type alone matters: it selects the Counted
    // instance whose address goes into the rule.
    return {kind, trigger, span, key, arguments, &Counted<Question>};
}

// Rows are found by kind, so their order is free. The order within a row's argument list is not:
// it decides which value fills which placeholder, as with {Bid, Count}, where the bid comes first.
std::vector<GoalRule> MakeRules() {
    using enum EGoalKind;
    using enum EGoalUpdateTrigger;
    using enum EGoalArgument;
    using Span = EGoalSpan;

    // clang-format off
    return {
        Rule(GoalTrumpATrick, OnTrickEnd, Span::Day, Text::GOAL_TRUMP_TRICK, {Count},
             [](Game game) { return WonWithSpade(game) && !game.CurrentTrick().LeadCard().IsSpade(); }),
        Rule(GoalPlayCardOfSuitAnAmountOfTimesInRound, OnTrickEnd, Span::Round, Text::GOAL_PLAY_CARD_OF_SUIT_IN_ROUND,
             {Count, Suit},
             [](Game game, Goal goal) { return CardPlayed(game).Suit() == goal.Suit; }),
        Rule(GoalWinTrickWithRank, OnTrickEnd, Span::Day, Text::GOAL_WIN_TRICK_RANK, {Count, Rank},
             [](Game game, Goal goal) { return WonTrick(game) && CardPlayed(game).Rank() == goal.Rank; }),
        Rule(GoalWinTricksInARoundSingleRound, OnTrickEnd, Span::Round, Text::GOAL_WIN_TRICK_IN_ROUND, {Count},
             [](Game game) { return WonTrick(game); }),
        Rule(GoalPlayCardOfSuit, OnTrickEnd, Span::Day, Text::GOAL_PLAY_CARD_OF_SUIT, {Count, Suit},
             [](Game game, Goal goal) { return CardPlayed(game).Suit() == goal.Suit; }),
        Rule(GoalWinTricksWithSuit, OnTrickEnd, Span::Day, Text::GOAL_WIN_TRICKS_WITH_SUIT, {Count, Suit},
             [](Game game, Goal goal) { return WonTrick(game) && CardPlayed(game).Suit() == goal.Suit; }),
        Rule(GoalPlayCardOfSuitAmountOfTimes, OnTrickEnd, Span::Day, Text::GOAL_PLAY_CARD_RANK, {Count, Rank, Suit},
             [](Game game, Goal goal) {
                 return CardPlayed(game).Rank() == goal.Rank && CardPlayed(game).Suit() == goal.Suit;
             }),
        Rule(GoalWinConsecutiveTricksInRound, OnTrickEnd, Span::Streak, Text::GOAL_WIN_CONSECUTIVE_TRICKS_IN_ROUND,
             {Count},
             [](Game game) { return WonTrick(game); }),
        Rule(GoalTrumpACard, OnTrickEnd, Span::Day, Text::GOAL_TRUMP_TRICK_RANK, {Count, Rank},
             [](Game game, Goal goal) { return WonWithSpade(game) && AnotherSeatPlayed(game, goal.Rank); }),
        Rule(GoalPlayAmountOfCards, OnTrickEnd, Span::Day, Text::GOAL_PLAY_CARDS_AMOUNT, {Count},
             [](Game game) { return game.CurrentTrick().IsComplete(); }),
        Rule(GoalWinTricks, OnTrickEnd, Span::Day, Text::GOAL_WIN_TRICKS, {Count},
             [](Game game) { return WonTrick(game); }),

        Rule(GoalBreakSpades, OnSpadesBroken, Span::Day, Text::GOAL_BREAK_SPADES, {Count},
             [](Game game) { return game.CurrentPlayerId() == HumanSeat; }),
        Rule(GoalBreakSpadesAmountOfTimesInGame, OnSpadesBroken, Span::Game, Text::GOAL_BREAK_SPADES_IN_GAME, {Count},
             [](Game game) { return game.CurrentPlayerId() == HumanSeat; }),

        Rule(GoalBidAmountOrMoreAndWinAmountOfTimes, OnRoundEnd, Span::Day, Text::GOAL_BID_EQUAL_OR_MORE_WIN_ROUNDS,
             {Bid, Count},
             [](Game game, Goal goal) { return WonRound(game) && Ours(game).P1Bids >= goal.MaxBid; }),
        Rule(GoalMeetTeamBids, OnRoundEnd, Span::Day, Text::GOAL_MEET_TEAM_BIDS, {Count},
             [](Game game) { return MetBids(Ours(game)); }),
        Rule(GoalMeetPersonalBids, OnRoundEnd, Span::Day, Text::GOAL_MEET_PERSONAL_BID, {Count},
             [](Game game) { return !game.GetPlayer(HumanSeat).HasMissedBid(); }),
        Rule(GoalMakeEnemyTeamMissBids, OnRoundEnd, Span::Day, Text::GOAL_MAKE_ENEMY_MISS_BIDS, {Count},
             [](Game game) { return !MetBids(Theirs(game)); }),
        Rule(GoalBustEnemyTeamNils, OnRoundEnd, Span::Day, Text::GOAL_BUST_ENEMY_NILS, {Count},
             [](Game game) { return FailedNils(Theirs(game)); }),
        Rule(GoalBidNilSuccessful, OnRoundEnd, Span::Day, Text::GOAL_BID_NIL_SUCCESSFUL, {Count},
             [](Game game) { return WonRoundWithNil(game); }),
        Rule(GoalWinRoundsInGameMode, OnRoundEnd, Span::Day, Text::GOAL_WIN_ROUNDS_IN_GAMEMODE, {Count, Mode},
             [](Game game, Goal goal) { return WonRound(game) && game.GameMode() == goal.GameMode; }),
        Rule(GoalWinRounds, OnRoundEnd, Span::Day, Text::GOAL_WIN_ROUNDS, {Count},
             [](Game game) { return WonRound(game); }),
        Rule(GoalWinRoundNilAgainstNil, OnRoundEnd, Span::Day, Text::GOAL_WIN_ROUND_NIL_AGAINST_NIL, {Count},
             [](Game game) { return WonRoundWithNil(game) && (Theirs(game).P1Bids == 0 || Theirs(game).P2Bids == 0); }),
        Rule(GoalGoNilAmountOfTimes, OnRoundEnd, Span::Day, Text::GOAL_BID_NIL_AMOUNT_TIMES, {Count},
             [](Game game) { return Ours(game).P1Bids == 0; }),

        Rule(GoalWinGamesWithAmountBid, OnGameEnd, Span::Day, Text::GOAL_WIN_GAMES_BID_EQUAL_OR_GREATER, {Count, Bid},
             [](Game game, Goal goal) {
                 return WonGame(game) &&
                        InEveryRound(game, [&](const TeamStats& ours) { return ours.P1Bids <= goal.MaxBid; });
             }),
        Rule(GoalWinGamesInEqualOrMoreRounds, OnGameEnd, Span::Day, Text::GOAL_WIN_GAME_EQUAL_OR_MORE_ROUNDS,
             {Count, Rounds},
             [](Game game, Goal goal) { return WonGame(game) && RoundsPlayed(game) >= goal.Rounds; }),
        Rule(GoalWinAGameWithMorePoints, OnGameEnd, Span::Day, Text::GOAL_WIN_GAME_WITH_DIFERENCE, {Count, Score},
             [](Game game, Goal goal) { return WonGame(game) && OurTotal(game) - TheirTotal(game) > goal.Score; }),
        Rule(GoalWinGamesInEqualOrLessRounds, OnGameEnd, Span::Day, Text::GOAL_WIN_GAME_EQUAL_OR_LESS_ROUNDS,
             {Count, Rounds},
             [](Game game, Goal goal) { return WonGame(game) && RoundsPlayed(game) <= goal.Rounds; }),
        Rule(GoalWinGameInRoundAndScore, OnGameEnd, Span::Day, Text::GOAL_WIN_GAME_IN_ROUND_AND_SCORE,
             {Count, Rounds, Score},
             [](Game game, Goal goal) {
                 // Both bounds are inclusive, unlike the strict lead in
                 // GoalWinAGameWithMorePoints. With a score of 550 and 8 rounds, a win with 550
                 // points in round 8 counts, and one with 600 points after 7 rounds does not.
                 return WonGame(game) && OurTotal(game) >= goal.Score && RoundsPlayed(game) >= goal.Rounds;
             }),
        Rule(GoalWinGameWithEnemyScore, OnGameEnd, Span::Day, Text::GOAL_WIN_GAME_ENEMY_SCORE, {Count, Score},
             [](Game game, Goal goal) { return WonGame(game) && TheirTotal(game) >= goal.Score; }),
        Rule(GoalWinGames, OnGameEnd, Span::Day, Text::GOAL_WIN_GAMES, {Count},
             [](Game game) { return WonGame(game); }),
        Rule(GoalMeetTeamBidsEveryRound, OnGameEnd, Span::Day, Text::GOAL_MEET_TEAM_BIDS_EVERY_ROUND, {Count},
             [](Game game) { return InEveryRound(game, MetBids); }),
    };
    // clang-format on
}

} // namespace

// The table is built on the first call and never changes afterwards, so goals can keep a pointer
// to their rule. The search result is dereferenced unchecked: a new EGoalKind needs a row in
// MakeRules before any goal of that kind is made.
const GoalRule& RuleOf(EGoalKind kind) {
    static const std::vector<GoalRule> rules = MakeRules();
    return *std::ranges::find(rules, kind, &GoalRule::Kind);
}

} // namespace spades

#pragma once

#include "foundation/localization/localization_keys.h"
#include "progression/goals/goal_data.h"

namespace spades {

class GameState;

SPADES_ENUM(EGoalUpdateTrigger, OnTrickEnd, OnSpadesBroken, OnRoundEnd, OnGameEnd);

// The kinds of goal. Their names are stored in the goals file.
SPADES_ENUM(EGoalKind, GoalTrumpATrick, GoalPlayCardOfSuitAnAmountOfTimesInRound, GoalWinTrickWithRank,
            GoalWinTricksInARoundSingleRound, GoalPlayCardOfSuit, GoalWinTricksWithSuit,
            GoalPlayCardOfSuitAmountOfTimes, GoalWinConsecutiveTricksInRound, GoalTrumpACard, GoalPlayAmountOfCards,
            GoalWinTricks, GoalBreakSpades, GoalBreakSpadesAmountOfTimesInGame, GoalBidAmountOrMoreAndWinAmountOfTimes,
            GoalMeetTeamBids, GoalMeetPersonalBids, GoalMakeEnemyTeamMissBids, GoalBustEnemyTeamNils,
            GoalBidNilSuccessful, GoalWinRoundsInGameMode, GoalWinRounds, GoalWinRoundNilAgainstNil,
            GoalGoNilAmountOfTimes, GoalWinGamesWithAmountBid, GoalWinGamesInEqualOrMoreRounds,
            GoalWinAGameWithMorePoints, GoalWinGamesInEqualOrLessRounds, GoalWinGameInRoundAndScore,
            GoalWinGameWithEnemyScore, GoalWinGames, GoalMeetTeamBidsEveryRound);

// The stretch of play within which a goal must be completed. A streak is a round that a miss also cuts short.
enum class EGoalSpan { Day, Game, Round, Streak };

// A value of a goal that its description names.
enum class EGoalArgument { Count, Bid, Score, Rounds, Rank, Suit, Mode };

// Everything that sets one kind of goal apart from the others.
struct GoalRule {
    EGoalKind Kind;
    EGoalUpdateTrigger Trigger;
    EGoalSpan Span;
    LocalizationKeyEnum DescriptionKey;
    // In the order of the description's placeholders. These are also the parameters that the kind stores.
    FixedList<EGoalArgument, 3> Arguments;
    // How much the moment that has just triggered adds to the goal.
    int (*Count)(const GameState& game, const GoalData& goal);
};

const GoalRule& RuleOf(EGoalKind kind);

} // namespace spades

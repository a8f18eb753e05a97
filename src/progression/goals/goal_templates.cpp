/*
 * Produces the goals that a player can be given. CreateGoalTemplates draws counts and parameters
 * for a table of rows and turns each row into a goal, and DrawDailyGoals later picks a day's goals
 * from those templates. FirstSessionGoals bypasses both with fixed goals. ScoreTargetOf supplies
 * the scores that depend on the winning-score setting, both here and when the setting is applied
 * to goals already in play.
 */
#include "progression/goals/goal_templates.h"

namespace spades {
namespace {

using enum EGoalKind;
using Id = EGoalIdentifier;

// The id and required count overwrite whatever the parameters carry. The current count and
// collected mark keep their defaults unless the caller sets them, so a template starts at no
// progress.
AGoal MakeGoal(Id id, EGoalKind kind, int requiredCount, GoalData parameters = {}) {
    parameters.Id = static_cast<int>(id);
    parameters.RequiredCount = requiredCount;
    return {kind, parameters};
}

// One table row, before it becomes a goal. A row without Parameters gets a default GoalData.
struct Template {
    Id Identifier;
    EGoalKind Kind;
    int RequiredCount;
    GoalData Parameters{};
};

} // namespace

std::vector<AGoal> CreateGoalTemplates(SeededRandom& random, bool winScoreHigh) {
    // Next gets one more than the highest value wanted, so between(2, 5) asks for Next(2, 6). The
    // table's braces evaluate from left to right, so moving or adding a row that draws changes
    // what later rows get from the same seed.
    const auto between = [&](int low, int high) { return random.Next(low, high + 1); };
    const auto anySuit = [&] { return static_cast<ECardSuit>(random.Next(SuitCount)); };
    // Relies on the modes running from 0 to Multiplayer; a mode placed after Multiplayer would not
    // be drawn.
    const auto anyMode = [&] { return static_cast<EGameMode>(between(0, static_cast<int>(EGameMode::Multiplayer))); };
    using enum ECardRank;

    // clang-format off
    const Template table[] = {
        {Id::TrumpOneTrick, GoalTrumpATrick, 1},
        {Id::PlayCardOfRandomSuitAnAmountOfTimes, GoalPlayCardOfSuitAnAmountOfTimesInRound, between(2, 5),
         {.Suit = anySuit()}},
        {Id::WinAmountOfGamesWithBidEqualOrGreater, GoalWinGamesWithAmountBid, between(1, 2), {.MaxBid = between(2, 6)}},
        {Id::WinGamesInEqualOrMoreRounds, GoalWinGamesInEqualOrMoreRounds, between(1, 2), {.Rounds = between(4, 6)}},
        {Id::WinTrickWithKing, GoalWinTrickWithRank, between(3, 6), {.Rank = King}},
        {Id::WinTricksInSingleRound, GoalWinTricksInARoundSingleRound, between(2, 5)},
        {Id::BidAmountOrMoreAndWinAmountOfTimes, GoalBidAmountOrMoreAndWinAmountOfTimes, between(1, 2),
         {.MaxBid = between(4, 6)}},
        {Id::MeetTeamBids, GoalMeetTeamBids, between(4, 6)},
        {Id::TrumpATrick, GoalTrumpATrick, between(5, 8)},
        {Id::WinAGameWithMorePoints, GoalWinAGameWithMorePoints, 1, {.Score = 10 * between(4, 8)}},
        {Id::PlayCardOfSuit, GoalPlayCardOfSuit, 10 * between(1, 3), {.Suit = anySuit()}},
        {Id::WinTricksWithSuit, GoalWinTricksWithSuit, between(5, 9), {.Suit = anySuit()}},
        {Id::PlayAceAmountOfTimes, GoalPlayCardOfSuitAmountOfTimes, between(5, 10), {.Rank = Ace, .Suit = anySuit()}},
        {Id::PlayKingAmountOfTimes, GoalPlayCardOfSuitAmountOfTimes, between(5, 10), {.Rank = King, .Suit = anySuit()}},
        {Id::PlayQueenAmountOfTimes, GoalPlayCardOfSuitAmountOfTimes, between(5, 10), {.Rank = Queen, .Suit = anySuit()}},
        {Id::PlayJackAmountOfTimes, GoalPlayCardOfSuitAmountOfTimes, between(5, 10), {.Rank = Jack, .Suit = anySuit()}},
        {Id::WinGamesInEqualOrLessRounds, GoalWinGamesInEqualOrLessRounds, between(2, 3), {.Rounds = between(4, 6)}},
        {Id::MeetPersonalBids, GoalMeetPersonalBids, between(5, 8)},
        {Id::MakeEnemyTeamMissBids, GoalMakeEnemyTeamMissBids, between(2, 4)},
        {Id::BustEnemyTeamNils, GoalBustEnemyTeamNils, between(1, 2)},
        {Id::BidNilSuccessful, GoalBidNilSuccessful, 1},
        {Id::BreakSpades, GoalBreakSpades, between(3, 5)},
        {Id::WinConsecutiveTricksInRound, GoalWinConsecutiveTricksInRound, between(3, 5)},
        {Id::TrumpJacks, GoalTrumpACard, between(3, 5), {.Rank = Jack}},
        {Id::PlayAmountOfCards, GoalPlayAmountOfCards, 10 * between(3, 6)},
        {Id::WinRoundsInGameMode, GoalWinRoundsInGameMode, between(10, 15), {.GameMode = anyMode()}},
        {Id::WinGameInMoreRoundAndMoreScore, GoalWinGameInRoundAndScore, 1, {.Rounds = 8}},
        {Id::WinGameWithEnemyScoreMoreThan, GoalWinGameWithEnemyScore, 1},
        {Id::WinTricks, GoalWinTricks, between(10, 20)},
        {Id::WinGames, GoalWinGames, between(2, 5)},
        {Id::WinRounds, GoalWinRounds, between(15, 20)},
        {Id::MeetTeamBidsEveryRound, GoalMeetTeamBidsEveryRound, 1},
        {Id::WinRoundNilAgainstNil, GoalWinRoundNilAgainstNil, 1},
        {Id::GoNilAmountOfTimes, GoalGoNilAmountOfTimes, between(3, 5)},
        {Id::BreakSpadesAmountOfTimesOneGame, GoalBreakSpadesAmountOfTimesInGame, 2},
    };
    // clang-format on

    std::vector<AGoal> templates;
    for (const Template& row : table) {
        // The reference lasts until the next emplace_back, so it must not be kept beyond this pass
        // of the loop.
        AGoal& goal = templates.emplace_back(MakeGoal(row.Identifier, row.Kind, row.RequiredCount, row.Parameters));
        // Replaces the score for the two kinds that follow the setting. Other rows keep theirs,
        // such as the 40 to 80 points drawn for WinAGameWithMorePoints.
        if (const std::optional<int> score = ScoreTargetOf(row.Kind, winScoreHigh))
            goal.UpdateRequiredScore(*score);
    }
    return templates;
}

std::vector<AGoal> FirstSessionGoals() {
    return {MakeGoal(Id::TrumpATrick, GoalTrumpATrick, 5), MakeGoal(Id::PlayAmountOfCards, GoalPlayAmountOfCards, 40),
            MakeGoal(Id::WinGames, GoalWinGames, 3)};
}

std::vector<AGoal> DrawDailyGoals(std::span<const AGoal> templates, std::span<const AGoal> yesterday,
                                  SeededRandom& random) {
    // Sorting by random keys does the shuffling, and a multimap keeps both goals if two keys are
    // equal. The pointers refer to the caller's templates, and the chosen goals are copied before
    // returning.
    std::multimap<double, const AGoal*> shuffled;
    // Compares ids, not kinds: TrumpOneTrick may follow TrumpATrick although both use
    // GoalTrumpATrick. If fewer than kGoalsPerDay templates remain, the day gets fewer goals.
    for (const AGoal& goal : templates)
        if (std::ranges::count(yesterday, goal.Id(), &AGoal::Id) == 0)
            shuffled.emplace(random.NextDouble(), &goal);

    std::vector<AGoal> goals;
    for (const auto& [key, goal] : shuffled)
        if (goals.size() < kGoalsPerDay)
            goals.push_back(*goal);
    return goals;
}

// No value means that the goal's own score stands, so callers must leave it alone.
std::optional<int> ScoreTargetOf(EGoalKind kind, bool winScoreHigh) {
    if (kind == GoalWinGameInRoundAndScore)
        return winScoreHigh ? 550 : 275;
    if (kind == GoalWinGameWithEnemyScore)
        return winScoreHigh ? 450 : 225;
    return std::nullopt;
}

} // namespace spades

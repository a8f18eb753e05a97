#pragma once

#include "progression/goals/goal_rules.h"

namespace spades {

// The goal templates. A goal's name here is what analytics know it by.
SPADES_ENUM(EGoalIdentifier, None, TrumpOneTrick, PlayCardOfRandomSuitAnAmountOfTimes,
            WinAmountOfGamesWithBidEqualOrGreater, WinGamesInEqualOrMoreRounds, WinTrickWithKing,
            WinTricksInSingleRound, BidAmountOrMoreAndWinAmountOfTimes, MeetTeamBids, TrumpATrick,
            WinAGameWithMorePoints, PlayCardOfSuit, WinTricksWithSuit, PlayAceAmountOfTimes, PlayKingAmountOfTimes,
            PlayQueenAmountOfTimes, PlayJackAmountOfTimes, WinGamesInEqualOrLessRounds, MeetPersonalBids,
            MakeEnemyTeamMissBids, BustEnemyTeamNils, BidNilSuccessful, BreakSpades, WinConsecutiveTricksInRound,
            TrumpJacks, PlayAmountOfCards, WinRoundsInGameMode, WinGameInMoreRoundAndMoreScore,
            WinGameWithEnemyScoreMoreThan, WinTricks, WinGames, WinRounds, MeetTeamBidsEveryRound,
            WinRoundNilAgainstNil, GoNilAmountOfTimes, BreakSpadesAmountOfTimesOneGame);

// One daily goal: a rule, its parameters and the player's progress. It is a plain value, so a copy of a template is a
// goal of its own.
class AGoal {
public:
    // Takes the counts, the collected mark and, of the parameters, those that the kind has.
    AGoal(EGoalKind kind, const GoalData& data);

    // Nothing for a kind of goal that this version does not know.
    static std::optional<AGoal> Deserialize(const GoalData& data);
    const GoalData& Serialize() const { return _Data; }

    int Id() const { return _Data.Id; }
    EGoalIdentifier Identifier() const { return static_cast<EGoalIdentifier>(Id()); }
    EGoalKind Kind() const { return _Rule->Kind; }
    EGoalUpdateTrigger UpdateTrigger() const { return _Rule->Trigger; }
    LocalizationKeyEnum DescriptionKey() const { return _Rule->DescriptionKey; }
    std::string GetDescriptionText() const;

    int RequiredCount() const { return _Data.RequiredCount; }
    int CurrentCount() const { return _Data.CurrentCount; }
    // From 0 to 1.
    float Progress() const;
    bool IsCompleted() const { return CurrentCount() >= RequiredCount(); }
    bool Collected() const { return _Data.Collected; }
    bool IsCollectable() const { return IsCompleted() && !Collected(); }

    bool NeedsRecheckAtEndRound() const { return _Rule->Span == EGoalSpan::Round || _Rule->Span == EGoalSpan::Streak; }
    bool IsBoundedByGame() const { return _Rule->Span == EGoalSpan::Game; }

    // For the moment of the goal's trigger.
    void UpdateGoal(const GameState& game);
    void AddProgress(int amount);
    void UpdateRequiredScore(int score) { _Data.Score = score; }
    void Collect() { _Data.Collected = true; }
    // Takes back the progress of a goal that is not completed.
    void Reset();

private:
    const GoalRule* _Rule;
    GoalData _Data;
};

} // namespace spades

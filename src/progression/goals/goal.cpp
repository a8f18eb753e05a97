/*
 * Ties one goal's stored data to the rule of its kind and keeps its progress. Deserialize goes
 * through the same constructor as a new goal, once the stored type name has been recognised.
 * UpdateGoal asks the rule how much the present moment adds and hands the amount to AddProgress,
 * or calls Reset when a streak is broken.
 */
#include "progression/goals/goal.h"

#include "base/saturating.h"
#include "base/text.h"
#include "foundation/localization/localization.h"

namespace spades {
namespace {

constexpr std::string_view kStoredTypePrefix = "Tavolan.Spades.Goals.";

// The text for the value at that place in the list, and no text for a value outside it.
std::string NameAt(int index, std::initializer_list<Text> names) {
    return index >= 0 && index < std::ssize(names) ? Localize(names.begin()[index]) : "";
}

std::string ArgumentText(EGoalArgument argument, const GoalData& goal) {
    switch (argument) {
    case EGoalArgument::Count:
        return TextOf(goal.RequiredCount);
    case EGoalArgument::Bid:
        return TextOf(goal.MaxBid);
    case EGoalArgument::Score:
        return TextOf(goal.Score);
    case EGoalArgument::Rounds:
        return TextOf(goal.Rounds);
    case EGoalArgument::Rank:
        // The list starts at Jack, so Jack gives index 0 and a lower rank gives a negative index
        // and thus no text. The sum saturates because a stored rank can be any number.
        return NameAt(SaturatingAdd(Value(goal.Rank), -Value(ECardRank::Jack)),
                      {Text::CARD_JACK, Text::CARD_QUEEN, Text::CARD_KING, Text::CARD_ACE});
    case EGoalArgument::Suit:
        return NameAt(Value(goal.Suit), {Text::SPADES, Text::HEARTS, Text::CLUBS, Text::DIAMONDS});
    case EGoalArgument::Mode:
        return NameAt(static_cast<int>(goal.GameMode), {Text::RELAXED_MODE, Text::COMPETITIVE_MODE, Text::MULTIPLAYER});
    }
    return {};
}

} // namespace

// Parameters that the kind's Arguments do not name go back to their defaults: a GoalWinTricks
// goal, which has just Count, loses all six. Type is rewritten from the kind, whatever the data
// held.
AGoal::AGoal(EGoalKind kind, const GoalData& data) : _Rule(&RuleOf(kind)), _Data(data) {
    const auto clearUnless = [this](EGoalArgument used, auto& parameter) {
        if (std::ranges::count(_Rule->Arguments, used) == 0)
            parameter = {};
    };
    clearUnless(EGoalArgument::Bid, _Data.MaxBid);
    clearUnless(EGoalArgument::Score, _Data.Score);
    clearUnless(EGoalArgument::Rounds, _Data.Rounds);
    clearUnless(EGoalArgument::Rank, _Data.Rank);
    clearUnless(EGoalArgument::Suit, _Data.Suit);
    clearUnless(EGoalArgument::Mode, _Data.GameMode);
    _Data.Type = std::string(kStoredTypePrefix) + ToString(kind);
}

std::optional<AGoal> AGoal::Deserialize(const GoalData& data) {
    if (!data.Type.starts_with(kStoredTypePrefix))
        return std::nullopt;
    const std::optional<EGoalKind> kind = ParseEnum<EGoalKind>(data.Type.substr(kStoredTypePrefix.size()));
    return kind ? std::optional(AGoal(*kind, data)) : std::nullopt;
}

std::string AGoal::GetDescriptionText() const {
    std::vector<std::string> arguments;
    for (const EGoalArgument argument : _Rule->Arguments)
        arguments.push_back(ArgumentText(argument, _Data));
    return FormatComposite(Localize(DescriptionKey()), arguments);
}

float AGoal::Progress() const {
    if (CurrentCount() <= 0)
        return 0;
    // Reached with a count above 0, so an uncompleted goal has a required count above 0 too and
    // the division is sound: 3 of 5 gives 0.6.
    return IsCompleted() ? 1 : static_cast<float>(CurrentCount()) / static_cast<float>(RequiredCount());
}

// A count of 0 costs progress in a streak alone: 2 of 4 falls to 0 there, while goals of other
// spans keep their 2.
void AGoal::UpdateGoal(const GameState& game) {
    if (const int count = _Rule->Count(game, _Data))
        AddProgress(count);
    else if (_Rule->Span == EGoalSpan::Streak)
        Reset();
}

void AGoal::AddProgress(int amount) {
    _Data.CurrentCount = std::min(RequiredCount(), SaturatingAdd(CurrentCount(), amount));
}

void AGoal::Reset() {
    if (!IsCompleted())
        _Data.CurrentCount = 0;
}

} // namespace spades

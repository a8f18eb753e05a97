/*
 * Converts between emojis, throwables and the reaction type that covers both, and rolls a bot's
 * attempt against its rule. RollReaction finds the rule, draws a target and an item, and rolls the
 * chance last. Randomness comes from the caller's generator, so the same seed and the same order
 * of draws give the same result.
 */
#include "game/reactions/reaction_rules.h"

namespace spades {
namespace {

// A throwable numbered 2 becomes 50 + 10 * 2 = 70, which is Throw_Rose.
constexpr int kFirstThrow = static_cast<int>(EReactionType::Throw_Tomato);
constexpr int kThrowStep = 10;

// An enum can hold a number that none of its members has, so the value is looked up in the table
// before it is cast or calculated with.
template <class E>
bool IsRealMember(E value) {
    const std::vector<int>& members = TableOfEnum<E>().Values();
    return value != E::None && std::ranges::find(members, static_cast<int>(value)) != members.end();
}

// Searches through the forward conversion instead of undoing the arithmetic, so the two directions
// cannot drift apart.
template <class E>
E SourceOf(EReactionType reaction) {
    for (E candidate : EnumValues<E>())
        if (ToReactionType(candidate) == reaction)
            return candidate;
    return E::None;
}

// The list must not be empty, as there would be no index to draw. For throws, IsThrow has already
// made sure of a target.
auto PickOne(const auto& items, SeededRandom& random) {
    return items[random.Next(static_cast<int>(items.size()))];
}

EReactionType GetReactionType(const auto& items, SeededRandom& random) {
    return items.empty() ? EReactionType::None : ToReactionType(PickOne(items, random));
}

} // namespace

EReactionType ToReactionType(EEmoji emoji) {
    return IsRealMember(emoji) ? static_cast<EReactionType>(emoji) : EReactionType::None;
}

EReactionType ToReactionType(EThrowable throwable) {
    return IsRealMember(throwable) ? EReactionType(kFirstThrow + kThrowStep * static_cast<int>(throwable))
                                   : EReactionType::None;
}

EEmoji ToEmoji(EReactionType reaction) {
    return SourceOf<EEmoji>(reaction);
}

EThrowable ToThrowable(EReactionType reaction) {
    return SourceOf<EThrowable>(reaction);
}

int PickRandomOpponentId(std::span<const int> ids, SeededRandom& random) {
    return PickOne(ids, random);
}

EReactionType PickRandomItem(std::span<const EReactionType> items, SeededRandom& random) {
    return PickOne(items, random);
}

EReactionType PickRandomEmoji(std::span<const EReactionType> emojis, SeededRandom& random) {
    return emojis.empty() ? EReactionType::None : PickOne(emojis, random);
}

EReactionType PickRandomNegativeItem(SeededRandom& random) {
    return PickRandomItem(std::array{EReactionType::Throw_Tomato, EReactionType::Throw_Egg}, random);
}

bool RollProbability(float chance, SeededRandom& random) {
    return chance >= random.Range(0, 1);
}

std::string ReactionData::ToString() const {
    return Format("From: {0}, To: {1}, Reaction: {2}, DebugInfo: ", BotId, TargetId, Reaction);
}

std::optional<ReactionData> ReactionRuleSet::RollReaction(int botId, const ReactionAttempt& attempt,
                                                          SeededRandom& random) const {
    const ReactionRule* rule = GetRule(attempt.Rule);
    if (!rule)
        return std::nullopt;
    const int target = attempt.IsThrow() ? PickRandomOpponentId(attempt.Targets, random) : botId;
    const EReactionType type =
        attempt.IsThrow() ? GetReactionType(rule->Throwables, random) : GetReactionType(rule->Emojis, random);
    // A rule of the other kind has an empty list here and so gives None. The chance is then not
    // rolled at all.
    if (type == EReactionType::None || !RollProbability(rule->Chance, random))
        return std::nullopt;
    return ReactionData{botId, target, type};
}

} // namespace spades

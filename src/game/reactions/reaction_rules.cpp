#include "game/reactions/reaction_rules.h"

namespace spades {
namespace {

constexpr int kFirstThrow = static_cast<int>(EReactionType::Throw_Tomato);
constexpr int kThrowStep = 10;

template <class E>
bool IsRealMember(E value) {
    const std::vector<int>& members = TableOfEnum<E>().Values();
    return value != E::None && std::ranges::find(members, static_cast<int>(value)) != members.end();
}

template <class E>
E SourceOf(EReactionType reaction) {
    for (E candidate : EnumValues<E>())
        if (ToReactionType(candidate) == reaction)
            return candidate;
    return E::None;
}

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

std::string ReactionData::ToString() const {
    return Format("From: {0}, To: {1}, Reaction: {2}, DebugInfo: ", BotId, TargetId, Reaction);
}

std::optional<ReactionData> ReactionRuleSet::RollReaction(int botId, const ReactionAttempt& attempt,
                                                          SeededRandom& random) const {
    const ReactionRule* rule = GetRule(attempt.Rule);
    if (!rule)
        return std::nullopt;
    const int target = attempt.IsThrow() ? PickOne(attempt.Targets, random) : botId;
    const EReactionType type =
        attempt.IsThrow() ? GetReactionType(rule->Throwables, random) : GetReactionType(rule->Emojis, random);
    if (type == EReactionType::None || rule->Chance < random.Range(0, 1))
        return std::nullopt;
    return ReactionData{botId, target, type};
}

} // namespace spades

#pragma once

#include "base/seeded_random.h"
#include "base/udictionary.h"
#include "game/model/emoji_action.h"
#include "game/rules/fixed_list.h"
#include "game/rules/seats.h"
#include "game/rules/thrown_item.h"

namespace spades {

// An emoji keeps its number; a throwable is 50 plus ten times its own.
SPADES_ENUM(EReactionType, Emoji_Love = 2, Emoji_SunGlasses = 3, Emoji_Smile = 4, Emoji_Grin = 5, Emoji_Joy = 6,
            Emoji_Sweat = 9, Emoji_FeelBad = 10, Emoji_Joke = 11, Emoji_Rofl = 13, Emoji_Sad = 15, Throw_Tomato = 50,
            Throw_Egg = 60, Throw_Rose = 70, None = 71);

// Each of these gives None for a value that has no counterpart.
EReactionType ToReactionType(EEmoji emoji);
EReactionType ToReactionType(EThrowable throwable);
EEmoji ToEmoji(EReactionType reaction);
EThrowable ToThrowable(EReactionType reaction);

// Even draws from a list. Only the list of emojis may be empty, which gives None.
int PickRandomOpponentId(std::span<const int> ids, SeededRandom& random);
EReactionType PickRandomItem(std::span<const EReactionType> items, SeededRandom& random);
EReactionType PickRandomEmoji(std::span<const EReactionType> emojis, SeededRandom& random);
// A tomato or an egg.
EReactionType PickRandomNegativeItem(SeededRandom& random);

// A chance of 1 always passes.
bool RollProbability(float chance, SeededRandom& random);

// What a bot has decided to do. The target of an emoji is the bot itself.
struct ReactionData {
    int BotId = 0;
    int TargetId = 0;
    EReactionType Reaction = EReactionType::None;

    std::string ToString() const;
};

// Something a bot would like to do, if the rule's chance allows: an emoji, or a throw at one of the targets.
struct ReactionAttempt {
    std::string_view Rule;
    FixedList<int, SeatCount> Targets;

    bool IsThrow() const { return !Targets.empty(); }
};

// An emoji rule lists emojis and a throw rule lists throwables. An entry that is listed twice is twice as likely.
struct ReactionRule {
    float Chance = 0.2f;
    std::vector<EEmoji> Emojis;
    std::vector<EThrowable> Throwables;

    SPADES_RECORD(Chance, Emojis, Throwables)
};

// The data asset that turns the triggers' rule names into emojis, throwables and chances.
struct ReactionRuleSet {
    static constexpr std::string_view kAssetName = "ReactionRuleSet";

    const ReactionRule* GetRule(std::string_view name) const { return Rules.Find(name); }

    // Nothing when the chance fails, or the rule is missing or of the other kind.
    std::optional<ReactionData> RollReaction(int botId, const ReactionAttempt& attempt, SeededRandom& random) const;

    UDictionary<std::string, ReactionRule> Rules;
    SPADES_RECORD(Rules)
};

} // namespace spades

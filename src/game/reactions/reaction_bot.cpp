/*
 * Lets one bot answer game events with an emoji or a thrown item. For a given moment it tries its
 * triggers in shuffled order until one yields a reaction, which is dispatched after a delay. A
 * trigger that has fired stays blocked until OnGameEvent receives its reset event.
 */
#include "game/reactions/reaction_bot.h"

#include "app/model/app_events.h"
#include "engine/world.h"
#include "foundation/flux/dispatcher.h"
#include "foundation/time/time_keeper.h"
#include "game/model/game_events.h"
#include "game/rules/list_shuffle.h"

namespace spades {
namespace {

// Adds to the delay before dispatch: with a delay of 1, the emoji is due after 1.5 seconds.
constexpr float kEmojiDelay = 0.5f;

} // namespace

SeededRandom NewReactionRandom(std::int64_t salt) {
    // Hashed, because neighbouring seeds begin with related draws.
    return SeededRandom(NameHash(Format("{0} {1} {2}", TimeKeeper::UtcNow().Ticks(), Time().FrameCount(), salt)));
}

ReactionBot::ReactionBot(int botId, EPersonalityType personality, const ReactionRuleSet& ruleSet)
    : _BotId(botId), _Personality(personality), _RuleSet(ruleSet) {
    // Fired triggers are recognised by address, so the listed entries must stay where they are.
    for (const ReactionTrigger& trigger : ReactionTriggers())
        _GameEventTriggers.push_back(&trigger);
    ShuffleTriggers();
}

void ReactionBot::ShuffleTriggers() {
    SeededRandom random = NewReactionRandom(static_cast<int>(_Personality));
    ListExtensions::Shuffle(_GameEventTriggers, random);
}

bool ReactionBot::TryExecuteReaction(EReactionGameEvent updateTime, const GameState& game, float delay) {
    for (const ReactionTrigger* trigger : _GameEventTriggers) {
        if (trigger->UpdateTime != updateTime || std::ranges::count(_FiredTriggers, trigger) > 0)
            continue;
        if (const std::optional<ReactionData> reaction = GetReaction(*trigger, game)) {
            // Marked only once a reaction came out; a trigger whose rolls all fail can be tried
            // again.
            _FiredTriggers.push_back(trigger);
            SendReaction(*reaction, delay);
            // This reorders the list that the loop is walking, so the return must follow at once.
            ShuffleTriggers();
            return true;
        }
    }
    return false;
}

std::optional<ReactionData> ReactionBot::GetReaction(const ReactionTrigger& trigger, const GameState& game) const {
    const ReactionAnswers answers = trigger.Answer(SeatView(game, _BotId));
    const ReactionAnswer& answer = answers.For(_Personality);
    if (answer.empty())
        return std::nullopt;
    // Trigger and bot both enter the salt, so that bots rolling in the same frame do not share
    // their draws.
    SharedRandom() = NewReactionRandom(std::int64_t{NameHash(trigger.Name)} + _BotId);
    // The first attempt that succeeds wins; later ones are fallbacks.
    for (const ReactionAttempt& attempt : answer)
        if (const std::optional<ReactionData> reaction = _RuleSet.RollReaction(_BotId, attempt, SharedRandom()))
            return reaction;
    return std::nullopt;
}

void ReactionBot::SendReaction(const ReactionData& data, float delay) {
    _LastReactionTime = Time().Now();
    // The lambda copies the data and does not use the bot, which may be gone by then.
    After(delay, [data] {
        // A reaction without an emoji is a throw, and one aimed at the bot itself is dropped.
        if (const EEmoji emoji = ToEmoji(data.Reaction); emoji != EEmoji::None)
            Dispatcher::Dispatch(ShowPlayerEmojiEvent{{emoji, data.BotId, kEmojiDelay}});
        else if (data.TargetId != data.BotId)
            Dispatcher::Dispatch(ThrowItemEvent{ToThrowable(data.Reaction), data.BotId, data.TargetId});
    });
}

void ReactionBot::OnGameEvent(EReactionGameEvent event) {
    std::erase_if(_FiredTriggers, [event](const ReactionTrigger* trigger) { return trigger->ResetOnEvent == event; });
}

} // namespace spades

#pragma once

#include "engine/owner.h"
#include "game/reactions/reaction_trigger.h"

namespace spades {

// The temper of one bot for one round. It tries its triggers in an order that keeps changing, and sets aside each one
// it has reacted to until that trigger's reset event. A reaction still on its way ends with the bot.
class ReactionBot : public Owner {
public:
    // The rule set must outlive the bot.
    ReactionBot(int botId, EPersonalityType personality, const ReactionRuleSet& ruleSet);

    int Id() const { return _BotId; }
    EPersonalityType Personality() const { return _Personality; }
    double LastReactionTime() const { return _LastReactionTime; }

    // Whether the bot reacted. The table hears of it after the delay.
    bool TryExecuteReaction(EReactionGameEvent updateTime, const GameState& game, float delay);
    void OnGameEvent(EReactionGameEvent event);

private:
    std::optional<ReactionData> GetReaction(const ReactionTrigger& trigger, const GameState& game) const;
    void SendReaction(const ReactionData& data, float delay);
    void ShuffleTriggers();

    int _BotId;
    EPersonalityType _Personality;
    const ReactionRuleSet& _RuleSet;
    double _LastReactionTime = 0;
    std::vector<const ReactionTrigger*> _GameEventTriggers;
    std::vector<const ReactionTrigger*> _FiredTriggers;
};

// A generator seeded from the clock, the frame and the salt, so that reactions never repeat from game to game.
SeededRandom NewReactionRandom(std::int64_t salt);

} // namespace spades

#pragma once

#include "foundation/flux/observer.h"
#include "game/reactions/reaction_bot.h"

#include <deque>

namespace spades {

// Lets the three bots answer what happens at the table with emojis and thrown items, seldom enough that it stays a
// pleasure. There is a new one, with newly dealt personalities, for every round.
class ReactionManager : public IObserver {
public:
    static constexpr double kGlobalCooldown = 6;
    static constexpr double kBotCooldown = 15;

    // Observes the game store and the app store. The game must outlive it.
    ReactionManager(const GameState& game, bool enabled);
    ReactionManager(const GameState& game, bool enabled, ReactionRuleSet ruleSet);

    void Refresh(IFluxEvent event) override;
    // Silences it for good, reactions on their way included. Its destruction does the same.
    void Release();

    EPersonalityType Debug_GetBotPersonality(int botId) const { return _Bots.at(botId - LeftSeat).Personality(); }

private:
    void OnGameEventChanged(EReactionGameEvent event);

    const GameState& _Game;
    bool _Enabled;
    ReactionRuleSet _RuleSet;
    std::deque<ReactionBot> _Bots;
    double _GlobalLastReactionTime = 0;
    int _LastReactionBotId = 0;
};

} // namespace spades

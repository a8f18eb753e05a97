#pragma once

#include "game/bots/seat_view.h"
#include "game/reactions/reaction_rules.h"

namespace spades {

SPADES_ENUM(EPersonalityType, Competitive, Friendly, Playful, Reserved);
SPADES_ENUM(EReactionGameEvent, None, OnCardPlayed, OnItemThrown, OnTrickCompleted, OnRoundCompleted,
            OnWaitingForPlayer, OnGameCompleted);

// The attempts a bot makes in turn, until one passes its chance.
using ReactionAnswer = FixedList<ReactionAttempt, 3>;

// How each personality answers one situation. All four are empty when the situation does not hold.
struct ReactionAnswers {
    ReactionAnswer Competitive;
    ReactionAnswer Friendly;
    ReactionAnswer Playful;
    ReactionAnswer Reserved;

    const ReactionAnswer& For(EPersonalityType personality) const;
};

// One situation at the table that a bot may react to. It only reads the game, from the bot's seat; the dice are the
// bot's business.
struct ReactionTrigger {
    std::string_view Name;
    // The event it is tried on, and the one that lets it react again.
    EReactionGameEvent UpdateTime;
    EReactionGameEvent ResetOnEvent;
    ReactionAnswers (*Answer)(const SeatView& bot);
};

std::span<const ReactionTrigger> ReactionTriggers();

} // namespace spades

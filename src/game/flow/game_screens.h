#pragma once

#include "engine/routine.h"

namespace spades {

// The screens that a running game opens over the table. They stand above the game, so whoever creates the game store
// hands it this way of reaching them.
class IGameScreens {
public:
    virtual ~IGameScreens() = default;

    // It answers with a BidAnnouncedEvent.
    virtual void ShowBidding() = 0;
    // It answers with a NextRoundEvent.
    virtual void ShowRoundResults() = 0;
    virtual void ShowDisconnectNotice() = 0;

    // These two end when the player has closed what they opened.
    virtual Routine ShowNilNotice(int seat) = 0;
    virtual Routine ShowWandInfo() = 0;

    // Ends a pause of the game's own, such as the wand's, unless a screen opened meanwhile keeps the game paused.
    virtual void ResumeGame() = 0;
};

} // namespace spades

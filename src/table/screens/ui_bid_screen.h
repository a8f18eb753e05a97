#pragma once

#include "table/widgets/bid_picker.h"

namespace spades {

// The bid picker of a game. It suggests the bots' estimate of the hand, if the player wants that or asks for a hint.
class UIBidScreen : public ABidPicker {
public:
    void Refresh(IFluxEvent event) override;

private:
    int SuggestedBid(const Game& game) const override;
};

} // namespace spades

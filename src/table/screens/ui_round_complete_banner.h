#pragma once

#include "engine/component.h"

namespace spades {

// Ends a round on the table: shows the diamonds it earned going into the balance, and then tells the game to go on.
class UIRoundCompleteBanner : public Component {
public:
    void Open();
    // Without telling the game.
    void Dismiss();

private:
    Routine ShowRoundComplete();

    Animator _Animator = Self();
    Label _RoundCoinsWonTxt = Part("Prize/Value");
    RoutineSlot _Showing;
};

} // namespace spades

#pragma once

#include "engine/component.h"

namespace spades {

// Offers a game against the boss for watching an advert, and counts down to the next offer. It hides once the week's
// badge is won, and while the boss is at the table.
class UIPlayWeeklyChallengeButtonRenderer : public Component {
public:
    UIPlayWeeklyChallengeButtonRenderer();

private:
    void OnEnable() override { _Timer.Replace(UpdateTime()); }
    void OnDisable() override { _Timer.Stop(); }

    Routine UpdateTime();
    // Returns the seconds for which what it shows stays true.
    double ShowOffer();

    Button _Root = Part("Root");
    RoutineSlot _Timer;
};

} // namespace spades

#pragma once

#include "engine/component.h"

namespace spades {

// Turns a wheel from one angle to another, whole turns included: fast at first, then creeping to its stop.
Tween TurnWheel(const Node& wheel, float fromDegrees, float toDegrees, float seconds);

// Spins the kit's PrizeWheel for show, to a random slice other than the first. It grants nothing.
class FortuneWheel final : public Component {
public:
    void Rotate();

private:
    Node _Wheel = Part("Disc");
    int _ItemCount = Self().GetInt("sliceCount");
    int _NumCircleRotate = Self().GetInt("spinRounds");
    float _TimeToRotate = Self().GetFloat("timeToRotate");
    Tween _Turn;
};

} // namespace spades

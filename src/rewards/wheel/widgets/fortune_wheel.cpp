/*
 * Animates a wheel's angle with an eased tween, and draws at random where a spin ends.
 */
#include "rewards/wheel/widgets/fortune_wheel.h"

#include "engine/world.h"

namespace spades {

Tween TurnWheel(const Node& wheel, float fromDegrees, float toDegrees, float seconds) {
    return Animate(fromDegrees, toDegrees, seconds, [wheel](float degrees) { wheel.SetRotation(degrees); })
        .SetEase(Ease::OutCubic);
}

void FortuneWheel::Rotate() {
    const float start = _Wheel.Rotation();
    const int slices = _NumCircleRotate * _ItemCount + SharedRandom().Next(1, _ItemCount);
    // From rest at 0, 3 rounds of 8 slices plus a draw of 2 make 26 slices, so the wheel ends at
    // -1170 degrees.
    const float angle = 360.0f * static_cast<float>(slices) / static_cast<float>(_ItemCount) - start;
    _Turn.Kill();
    _Turn = Play(TurnWheel(_Wheel, start, start - angle, _TimeToRotate));
}

} // namespace spades

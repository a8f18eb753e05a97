/*
 * Computes easing curves from a few ease-in shapes. Out and InOut derive the mirrored and the
 * two-sided variants, so a shape is written only once, and Evaluate picks the combination.
 */
#include "engine/ease.h"

#include <cmath>
#include <numbers>

namespace spades {
namespace {

using Curve = float (*)(float);
constexpr float Pi = std::numbers::pi_v<float>;

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return Quad(Quad(t));
}

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float OutBounce(float t) {
    // Picks one of four parabolas: t = 0.5 gives x = 1.375, hence 0.125 squared + 0.75 = 0.765625.
    const float x = t * 2.75f;
    if (x < 1)
        return Quad(x);
    if (x < 2)
        return Quad(x - 1.5f) + 0.75f;
    return x < 2.5f ? Quad(x - 2.25f) + 0.9375f : Quad(x - 2.625f) + 0.984375f;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are settled here because a formula may miss them: OutElastic would give about
    // 1.0005 at 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    // clang-format off
    switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InQuad:     return Quad(t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InOutQuad:  return InOut(Quad, t);
    case Ease::InCubic:    return Cubic(t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::OutQuart:   return Out(Quart, t);
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Back, t);
    case Ease::InOutBack:  return InOut(Back, t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
    case Ease::OutBounce:  return OutBounce(t);
    }
    // clang-format on
    return t;
}

} // namespace spades

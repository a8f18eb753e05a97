#include "base/seeded_random.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace spades {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedConstant = 161803398;

// Large seeds make the subtraction wrap, and the sequence depends on that.
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t NonNegative(std::int32_t value) {
    return value < 0 ? value + Modulus : value;
}

} // namespace

SeededRandom::SeededRandom(int seed) {
    std::int32_t previous = SeedConstant - (seed == std::numeric_limits<int>::min() ? Modulus : std::abs(seed));
    std::int32_t value = 1;
    _State[55] = previous;
    // The slots are taken 21 apart, round the 55; the sounds reseed at every random clip, so no division is made.
    for (int i = 1, slot = 21; i < 55; ++i, slot = slot + 21 < 55 ? slot + 21 : slot + 21 - 55) {
        _State[slot] = value;
        value = NonNegative(WrappingSubtract(previous, value));
        previous = _State[slot];
    }
    // Each slot i takes away slot 1 + (i + 30) % 55: that is slot i + 31 up to i = 24, and slot i - 24 after it.
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= 24; ++i)
            _State[i] = NonNegative(WrappingSubtract(_State[i], _State[i + 31]));
        for (int i = 25; i <= 55; ++i)
            _State[i] = NonNegative(WrappingSubtract(_State[i], _State[i - 24]));
    }
}

int SeededRandom::Next() {
    _Current = _Current == 55 ? 1 : _Current + 1;
    _Lagged = _Lagged == 55 ? 1 : _Lagged + 1;
    const std::int32_t draw = WrappingSubtract(_State[_Current], _State[_Lagged]);
    return _State[_Current] = draw == Modulus ? Modulus - 1 : NonNegative(draw);
}

int SeededRandom::Next(int bound) {
    return Next(0, bound);
}

int SeededRandom::Next(int low, int high) {
    if (high < low)
        throw std::invalid_argument("A random draw's upper bound is below its lower bound");
    return static_cast<int>(low + static_cast<std::int64_t>(NextDouble() * (static_cast<double>(high) - low)));
}

double SeededRandom::NextDouble() {
    return Next() * (1.0 / Modulus);
}

float SeededRandom::Range(float low, float high) {
    return static_cast<float>(low + NextDouble() * (high - low));
}

} // namespace spades

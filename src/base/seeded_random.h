#pragma once

#include <array>
#include <cstdint>

namespace spades {

// Knuth's subtractive generator. Stored deal seeds must give the same deals for ever, so its sequence is fixed.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    // One raw draw, from 0 up to but not including 2^31 - 1.
    int Next();
    // From 0 up to but not including the bound; 0 when the bound is 0.
    int Next(int bound);
    // From low up to but not including high; low when they are equal.
    int Next(int low, int high);
    // From 0 up to but not including 1.
    double NextDouble();
    // Anywhere from low to high.
    float Range(float low, float high);

private:
    std::array<std::int32_t, 56> _State{};
    int _Current = 0;
    int _Lagged = 21;
};

} // namespace spades

#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace spades {

// One channel of sound, full scale from -1 to 1.
using Wave = std::vector<double>;

constexpr int SampleRate = 44100;
constexpr double FullTurn = 2 * std::numbers::pi;

inline std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

inline double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// Rises from 0 to 1 as `progress` does, with no corner at either end that could be heard as a click.
inline double SmoothRise(double progress) {
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * progress);
}

// A state-variable filter, which stays stable while its frequency is swept.
class SweptFilter {
public:
    struct Bands {
        double Low;
        double Middle;
        double High;
    };

    explicit SweptFilter(double hz, double focus = std::numbers::sqrt2 / 2) : _Damping(1 / focus) { Tune(hz); }

    void Tune(double hz) { _Warp = std::tan(std::numbers::pi * std::fmin(hz / SampleRate, 0.45)); }

    Bands Step(double input) {
        const double high = (input - (_Damping + _Warp) * _Middle - _Low) / (1 + _Warp * (_Warp + _Damping));
        const double middle = _Warp * high + _Middle;
        const double low = _Warp * middle + _Low;
        _Middle = _Warp * high + middle;
        _Low = _Warp * middle + low;
        return {low, middle * _Damping, high};
    }

private:
    double _Damping;
    double _Warp = 0;
    double _Middle = 0;
    double _Low = 0;
};

} // namespace spades

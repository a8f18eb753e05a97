#include "voices.h"

#include <algorithm>
#include <complex>
#include <random>
#include <span>

namespace spades {
namespace {

// A layer's decay is the time in which it falls by this much.
constexpr double DecayDecibels = -60;
constexpr double HighestPartialHz = 12000;

// One overtone of a voice. Brighter overtones die sooner, as they do in a real string or bar, and bloom later in a
// horn.
struct Partial {
    double Ratio;
    double Strength;
    double DecayScale;
    double AttackScale = 1;
};

constexpr Partial SinePartials[] = {{1, 1, 1}};
constexpr Partial PluckPartials[] = {{1, 1, 1},       {2, 0.42, 0.62}, {3, 0.2, 0.4},
                                     {4, 0.09, 0.28}, {5, 0.05, 0.2},  {6, 0.025, 0.14}};
constexpr Partial WoodPartials[] = {{1, 1, 1}, {3.98, 0.24, 0.3}, {9.9, 0.05, 0.12}};
// The twin just above the fundamental beats against it slowly, which makes the shimmer.
constexpr Partial BellPartials[] = {
    {1, 0.8, 1}, {1.003, 0.25, 1}, {2, 0.16, 0.6}, {2.76, 0.13, 0.3}, {5.4, 0.04, 0.15}};
constexpr Partial HornPartials[] = {
    {1, 0.6, 1},         {1.003, 0.16, 1},    {2, 0.45, 0.9, 1.2},  {2.005, 0.12, 0.9, 1.2}, {3, 0.3, 0.75, 1.5},
    {4, 0.17, 0.6, 1.8}, {5, 0.09, 0.5, 2.1}, {6, 0.045, 0.4, 2.4}, {7, 0.02, 0.3, 2.7}};

std::span<const Partial> PartialsOf(EVoice voice) {
    switch (voice) {
    case EVoice::Pluck:
        return PluckPartials;
    case EVoice::Wood:
        return WoodPartials;
    case EVoice::Bell:
        return BellPartials;
    case EVoice::Horn:
        return HornPartials;
    default:
        return SinePartials;
    }
}

// The standard fixes the engine's numbers but not its distributions', so the scaling is done here.
class Dice {
public:
    explicit Dice(const std::string& name) {
        std::seed_seq seed(name.begin(), name.end());
        _Engine.seed(seed);
    }

    // Evenly spread from -1 to 1.
    double Next() { return 2.0 * static_cast<double>(_Engine()) / std::mt19937::max() - 1; }

private:
    std::mt19937 _Engine;
};

// Strength over time, read one sample after the other: a smooth rise, a level stretch, then an exponential fall.
class Envelope {
public:
    Envelope(double attack, double hold, double decay)
        : _Rise(ToSamples(attack)),
          _FallStart(ToSamples(attack + hold)),
          _Length(ToSamples(attack + hold + decay)),
          _FallPerSample(FromDecibels(DecayDecibels / (decay * SampleRate))) {}

    std::size_t Length() const { return _Length; }

    double Next() {
        if (++_Position < _Rise)
            return SmoothRise(static_cast<double>(_Position) / static_cast<double>(_Rise));
        if (_Position > _FallStart)
            _Level *= _FallPerSample;
        return _Level;
    }

private:
    std::size_t _Rise;
    std::size_t _FallStart;
    std::size_t _Length;
    double _FallPerSample;
    std::size_t _Position = 0;
    double _Level = 1;
};

// What the frequency is multiplied by at each sample, to cover the layer's glide by the end of the strike.
double GlidePerSample(const SoundLayer& layer) {
    return std::pow(layer.Glide, 1 / ((layer.Attack + layer.Hold + layer.Decay) * SampleRate));
}

void StrikeTone(std::span<double> out, const SoundLayer& layer, double hz, double strength) {
    const double glide = GlidePerSample(layer);
    for (const Partial& partial : PartialsOf(layer.Voice)) {
        double angle = FullTurn * hz * partial.Ratio / SampleRate;
        if (hz * partial.Ratio > HighestPartialHz)
            continue;

        // Turning a point round a circle gives a sine wave without a call to sin for each sample.
        std::complex<double> point = strength * partial.Strength;
        std::complex<double> turn = std::polar(1.0, angle);
        Envelope envelope(layer.Attack * partial.AttackScale, layer.Hold, layer.Decay * partial.DecayScale);
        for (double& sample : out.first(std::min(out.size(), envelope.Length()))) {
            sample += point.imag() * envelope.Next();
            point *= turn;
            if (layer.Glide != 1) {
                angle *= glide;
                turn = std::polar(1.0, angle);
            }
        }
    }
}

void StrikeNoise(std::span<double> out, const SoundLayer& layer, double hz, double strength, Dice& dice) {
    // A narrow band holds less of the noise's power. Making up for it lets gain mean the same for every voice.
    strength *= std::sqrt(SampleRate * layer.Focus / hz);
    const double glide = GlidePerSample(layer);
    SweptFilter first(hz, layer.Focus);
    SweptFilter second(hz, layer.Focus);
    Envelope envelope(layer.Attack, layer.Hold, layer.Decay);
    for (double& sample : out.first(std::min(out.size(), envelope.Length()))) {
        sample += second.Step(first.Step(dice.Next()).Middle).Middle * strength * envelope.Next();
        hz *= glide;
        first.Tune(hz);
        second.Tune(hz);
    }
}

// When strike `index` of `count` falls. With a brake they are the pegs of a wheel that slows to a stop in the time the
// strikes would take at an even pace.
double StrikeTime(const SoundLayer& layer, int index, int count) {
    if (layer.Brake == 1)
        return layer.At + layer.Every * index;
    const double turned = (index + 0.5) / count;
    return layer.At + layer.Every * count * (1 - std::pow(1 - turned, 1 / layer.Brake));
}

void PlayLayer(Wave& wave, const SoundLayer& layer, Dice& dice) {
    constexpr double LooseDecibels = 6;
    constexpr double LooseOctaves = 0.4;

    const int count = layer.Count > 0 ? static_cast<int>(layer.Count) : std::max<int>(1, std::ssize(layer.Notes));
    for (int index = 0; index < count; ++index) {
        const double time = StrikeTime(layer, index, count) + layer.Loose * layer.Every * dice.Next() / 2;
        const double progress = count > 1 ? index / (count - 1.0) : 0;
        const double strength =
            FromDecibels(layer.Gain + layer.Swell * progress + layer.Loose * LooseDecibels * dice.Next());
        const double hz = layer.Notes.empty() ? layer.Hz * std::exp2(layer.Loose * LooseOctaves * dice.Next())
                                              : ScaleFrequency(layer.Notes[index % layer.Notes.size()]);

        const auto out = std::span(wave).subspan(std::min(wave.size(), ToSamples(std::max(time, 0.0))));
        if (layer.Voice == EVoice::Noise)
            StrikeNoise(out, layer, hz, strength, dice);
        else
            StrikeTone(out, layer, hz, strength);
    }
}

} // namespace

Wave PlayLayers(const SoundRecipe& recipe) {
    Wave wave(ToSamples(recipe.Length));
    Dice dice(recipe.Name);
    for (const SoundLayer& layer : recipe.Layers)
        PlayLayer(wave, layer, dice);
    return wave;
}

} // namespace spades

/*
 * Finishes a raw mix and packs it as a WAV file. Master runs its stages in a fixed order: echoes,
 * filters, fades, then gain. The fades follow the echoes and filters so that what those add also
 * ends in silence, and the gain comes last because it measures what the earlier stages leave.
 * EncodeWav relies on the resulting peak limit to keep samples within 16 bits.
 */
#include "mastering.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace spades {
namespace {

constexpr double RumbleHz = 70;
constexpr double HissHz = 9000;
constexpr double FadeInSeconds = 0.001;
constexpr double FadeOutShare = 0.2;
constexpr double LongestFadeOutSeconds = 0.25;

// Loudness is the power of the loudest stretch of this length, roughly what the ear adds up for a short sound.
constexpr double LoudnessWindowSeconds = 0.1;
constexpr double CommonLoudnessDecibels = -19;
// Leaves room for several sounds at once.
constexpr double PeakCeilingDecibels = -4;

// A small, soft room: echoes that feed back through a damping filter, then smeared by all-pass filters. The delays are
// primes, in samples, so that no two echoes keep falling together.
void AddRoom(Wave& wave, double amount) {
    constexpr std::size_t EchoDelays[] = {1109, 1277, 1423, 1559, 1693, 1871};
    constexpr std::size_t SmearDelays[] = {227, 347, 557};
    constexpr double RingSeconds = 0.8;
    constexpr double Damping = 0.35;
    constexpr double Smear = 0.6;

    Wave room(wave.size());
    for (const std::size_t delay : EchoDelays) {
        // Chosen so that an echo loses 60 dB in RingSeconds whatever the delay: one pass of 1109
        // samples loses 1.89 dB, a factor of about 0.80.
        const double feedback = FromDecibels(-60 * static_cast<double>(delay) / (RingSeconds * SampleRate));
        Wave line = wave;
        double damped = 0;
        for (std::size_t i = delay; i < wave.size(); ++i) {
            // Takes 65% of the delayed sample and 35% of the last result, so treble dies away
            // faster than bass. As the line is updated in place, each echo feeds the next.
            damped = std::lerp(line[i - delay], damped, Damping);
            line[i] += damped * feedback;
            room[i] += damped / std::ssize(EchoDelays);
        }
    }
    for (const std::size_t delay : SmearDelays) {
        Wave line(delay);
        for (std::size_t i = 0; i < room.size(); ++i) {
            // The slot holds the value from `delay` samples ago and must be read before it is
            // overwritten.
            const double delayed = line[i % delay];
            line[i % delay] = room[i] + Smear * delayed;
            room[i] = delayed - Smear * line[i % delay];
        }
    }
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] += amount * room[i];
}

void Soften(Wave& wave) {
    SweptFilter rumble(RumbleHz);
    SweptFilter hiss(HissHz);
    for (double& sample : wave)
        sample = hiss.Step(rumble.Step(sample).High).Low;
}

void FadeEnds(Wave& wave, double length) {
    const double fadeIn = FadeInSeconds * SampleRate;
    // A 0.5 s sound fades over its last 0.1 s; from 1.25 s on, the cap of 0.25 s applies.
    const double fadeOut = std::min(length * FadeOutShare, LongestFadeOutSeconds) * SampleRate;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const auto fromEnd = static_cast<double>(wave.size() - 1 - i);
        wave[i] *= SmoothRise(static_cast<double>(i) / fadeIn) * SmoothRise(fromEnd / fadeOut);
    }
}

// Weighted as the ear hears: the bass counts for less and the treble for more.
double Loudness(Wave wave) {
    constexpr double BassHz = 150;
    constexpr double TrebleHz = 1500;
    constexpr double TrebleLift = 0.5;

    SweptFilter bass(BassHz, 0.5);
    SweptFilter treble(TrebleHz, 0.5);
    const std::size_t window = ToSamples(LoudnessWindowSeconds);
    double energy = 0;
    double mostEnergy = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double heard = bass.Step(wave[i]).High;
        const SweptFilter::Bands bands = treble.Step(heard);
        wave[i] = heard + TrebleLift * (bands.High + bands.Middle / 2);
        energy += wave[i] * wave[i];
        // Both ends of the window use weighted samples, since the wave, a private copy, is
        // overwritten along the way.
        if (i >= window)
            energy -= wave[i - window] * wave[i - window];
        mostEnergy = std::max(mostEnergy, energy);
    }
    // A sound shorter than the window is still divided by the full window, so it measures quieter.
    return std::sqrt(mostEnergy / static_cast<double>(window));
}

void SetLoudness(Wave& wave, const SoundRecipe& recipe) {
    const auto [lowest, highest] = std::ranges::minmax(wave);
    const double peak = std::max(-lowest, highest);
    // Must precede the gain, which divides by the peak and the loudness.
    if (peak == 0)
        throw std::runtime_error(recipe.Name + " is silent");

    // The peak ceiling wins over the loudness target. At level 0 and a peak of 0.9, a loudness of
    // 0.2 gives a gain of 0.56, but 0.1 would ask for 1.12 and gets 0.70.
    const double gain = std::min(FromDecibels(CommonLoudnessDecibels + recipe.Level) / Loudness(wave),
                                 FromDecibels(PeakCeilingDecibels) / peak);
    for (double& sample : wave)
        sample *= gain;
}

// Lowest byte first: 44100 in four bytes is 44 AC 00 00 in hexadecimal.
void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

Wave Master(Wave wave, const SoundRecipe& recipe) {
    if (recipe.Room > 0)
        AddRoom(wave, recipe.Room);
    Soften(wave);
    FadeEnds(wave, recipe.Length);
    SetLoudness(wave, recipe);
    return wave;
}

std::string EncodeWav(const Wave& wave) {
    constexpr std::size_t BytesPerSample = 2;
    constexpr std::size_t FormatSize = 16;
    // "WAVE" takes 4 bytes, the format chunk 8 + 16 and the data chunk's header 8.
    constexpr std::size_t HeaderSizeAfterRiff = 36;
    constexpr std::size_t PlainPcm = 1;
    constexpr std::size_t Channels = 1;
    const std::size_t dataSize = wave.size() * BytesPerSample;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, HeaderSizeAfterRiff + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatSize, 4);
    AppendLittleEndian(bytes, PlainPcm, 2);
    AppendLittleEndian(bytes, Channels, 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * BytesPerSample, 4);
    AppendLittleEndian(bytes, BytesPerSample, 2);
    AppendLittleEndian(bytes, BytesPerSample * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    // Negative samples wrap to two's complement, so -1 becomes 0x8001, stored as 01 80.
    for (const double sample : wave)
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), BytesPerSample);
    return bytes;
}

} // namespace spades

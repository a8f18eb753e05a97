#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace spades {

// A sound held in memory. What the game reads of it never changes once read, so the game and the sound device's thread
// share it freely; its samples are read and let go of on the sound device's thread alone.
class AudioClip {
public:
    // Reads a WAV file of 16-bit samples in one or two channels; anything else gives null.
    static std::shared_ptr<const AudioClip> FromWav(std::string_view bytes);

    // In seconds, at normal pitch.
    float Length() const;
    int Channels() const { return _Channels; }
    int SampleRate() const { return _SampleRate; }
    // With two channels, left and right take turns. Empty once let go of.
    std::span<const std::int16_t> Samples() const { return _Samples; }
    // Once the sound output holds a copy of its own, the clip's would only double the memory the sound takes.
    void LetGoOfSamples() const { std::vector<std::int16_t>().swap(_Samples); }

private:
    AudioClip() = default;

    int _Channels = 0;
    int _SampleRate = 0;
    size_t _Frames = 0;
    mutable std::vector<std::int16_t> _Samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace spades

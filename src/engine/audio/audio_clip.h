#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace spades {

// A sound held in memory. It never changes once read, so the game and the sound device's thread share it freely.
class AudioClip {
public:
    // Reads a WAV file of 16-bit samples in one or two channels; anything else gives null.
    static std::shared_ptr<const AudioClip> FromWav(std::string_view bytes);

    // In seconds, at normal pitch.
    float Length() const;
    int Channels() const { return _Channels; }
    int SampleRate() const { return _SampleRate; }
    // With two channels, left and right take turns.
    std::span<const std::int16_t> Samples() const { return _Samples; }

private:
    AudioClip() = default;

    int _Channels = 0;
    int _SampleRate = 0;
    std::vector<std::int16_t> _Samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace spades

#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <memory>

namespace spades {

// How one playing of a clip sounds.
struct VoiceSettings {
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
};

// The loudspeakers. All work with the sound system happens on a thread of the device's own, so a slow or missing one
// never holds up a frame, and the device sleeps a second after its last sound has ended. Until Open is called, and on a
// machine without sound, every request is dropped without a word.
class AudioDevice {
public:
    // One playing of a clip. Requests for a voice that has ended do nothing.
    using VoiceID = std::uint64_t;

    AudioDevice();
    ~AudioDevice();

    // Returns at once. A second call does nothing.
    void Open();

    VoiceID Play(AudioClipPtr clip, VoiceSettings settings);
    void Adjust(VoiceID voice, VoiceSettings settings);
    void Stop(VoiceID voice);

private:
    class Thread;

    std::unique_ptr<Thread> _Thread;
    VoiceID _LastVoice = 0;
};

} // namespace spades

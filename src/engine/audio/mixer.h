#pragma once

#include "engine/audio/audio_device.h"

#include <map>
#include <memory>

namespace spades {

// The one class that speaks to OpenAL. Its calls may block, so it lives on the thread of the AudioDevice. The output
// is opened for the first sound; when it cannot be, the mixer plays nothing.
class Mixer {
public:
    // Keeps the sound libraries from describing a machine without sound on standard error. It changes the environment,
    // so it is called on the main thread, before the first mixer is made.
    static void QuietenLibraries();

    Mixer();
    ~Mixer();

    void Play(AudioDevice::VoiceID voice, const AudioClipPtr& clip, VoiceSettings settings);
    void Adjust(AudioDevice::VoiceID voice, VoiceSettings settings);
    void Stop(AudioDevice::VoiceID voice);

    // Mixing silence costs as much as mixing sound, so an idle output is stopped until the next Play.
    void SleepIfSilent();
    // How long until every voice has ended as it plays now: none without one, and no end while one loops.
    double SecondsOfSoundLeft() const;
    bool IsAwake() const { return _IsAwake; }

private:
    struct Output;
    using Handle = unsigned;

    // Opens the output unless it is open or could not be opened before; false without one.
    bool OpenOutput();
    Handle BufferOf(const AudioClipPtr& clip);
    void ForgetEndedVoices();

    std::unique_ptr<Output> _Output;
    std::map<AudioClipPtr, Handle> _Buffers;
    std::map<AudioDevice::VoiceID, Handle> _Voices;
    bool _IsAwake = false;
    bool _HasTried = false;
};

} // namespace spades

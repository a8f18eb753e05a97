#pragma once

#include "engine/audio/audio_device.h"

namespace spades {

// Plays one clip of its own, and any number of one-shots beside it. Whether it is playing is worked out from the
// world's clock, so the game behaves the same with loudspeakers, without them and in a headless world.
class AudioSource {
public:
    AudioSource();
    ~AudioSource() { Stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClipPtr& Clip() const { return _Clip; }
    // Stops what is playing.
    void SetClip(AudioClipPtr clip);

    float Volume() const { return _Settings.Volume; }
    void SetVolume(float volume) { Adjust({volume, _Settings.Pitch, _Settings.Loop}); }
    float Pitch() const { return _Settings.Pitch; }
    void SetPitch(float pitch) { Adjust({_Settings.Volume, pitch, _Settings.Loop}); }
    void SetLoop(bool loop) { Adjust({_Settings.Volume, _Settings.Pitch, loop}); }

    // From the beginning. Without a clip it does nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Plays to its end whatever else the source does; the volume multiplies the source's.
    void PlayOneShot(AudioClipPtr clip, float volume);

private:
    void Adjust(VoiceSettings settings);
    // In seconds of the clip.
    double Position() const;

    AudioDevice& _Device;
    AudioClipPtr _Clip;
    VoiceSettings _Settings;
    // 0 while stopped.
    AudioDevice::VoiceID _Voice = 0;
    // The real time of the last start or adjustment, and the position then.
    double _MarkedAt = 0;
    double _MarkedPosition = 0;
};

} // namespace spades

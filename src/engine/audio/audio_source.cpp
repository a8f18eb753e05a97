/*
 * Tracks playback by arithmetic: Play and Adjust mark a clock time and a clip position, and
 * Position extends that mark at the current pitch. Requests go to the device, but its state is
 * never read back.
 */
#include "engine/audio/audio_source.h"

#include "engine/world.h"

#include <cmath>

namespace spades {

AudioSource::AudioSource() : _Device(World::Get<AudioDevice>()) {
    if (!World::Current().IsHeadless())
        _Device.Open();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    _Clip = std::move(clip);
}

void AudioSource::Play() {
    Stop();
    if (!_Clip)
        return;
    _Voice = _Device.Play(_Clip, _Settings);
    _MarkedAt = Time().RealNow();
    _MarkedPosition = 0;
}

void AudioSource::Stop() {
    if (_Voice != 0)
        _Device.Stop(std::exchange(_Voice, 0));
}

bool AudioSource::IsPlaying() const {
    return _Voice != 0 && (_Settings.Loop || Position() < _Clip->Length());
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volume) {
    if (clip)
        _Device.Play(std::move(clip), {_Settings.Volume * volume, _Settings.Pitch, false});
}

void AudioSource::Adjust(VoiceSettings settings) {
    if (IsPlaying()) {
        // The mark must be taken before _Settings changes, since Position uses the old pitch for
        // the time already played. fmod folds the finished rounds of a loop away.
        _MarkedPosition = std::fmod(Position(), _Clip->Length());
        _MarkedAt = Time().RealNow();
        _Device.Adjust(_Voice, settings);
    } else {
        // Forgetting an ended voice keeps a later switch to looping from making IsPlaying true
        // again.
        Stop();
    }
    _Settings = settings;
}

double AudioSource::Position() const {
    return _MarkedPosition + (Time().RealNow() - _MarkedAt) * _Settings.Pitch;
}

} // namespace spades

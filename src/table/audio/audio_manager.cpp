/*
 * Plays sounds by id from a catalogue, along three paths. Effects are one-shots on a single shared
 * source; each music track has its own source and an owner for its pending start, stop and fade;
 * each pitch track has its own source and remembers how high it has risen. Init must build the
 * tracks first, as an id without one is ignored. Delayed calls hold pointers to tracks, which
 * works because the maps keep their elements in place and nothing is erased from them.
 */
#include "table/audio/audio_manager.h"

#include "app/records/tamsel.h"
#include "engine/scene.h"
#include "foundation/assets/asset_bundle_manager.h"

namespace spades {
namespace {

// The same effect twice within this time would only sound louder.
constexpr double kDebounceSeconds = 0.025;
// Counted from the call to StopAudioTrack, whatever the clip's FadeOutTime, so a fade has to fit
// within it to be heard whole.
constexpr double kStopAfterFadeSeconds = 2;

// Until the records are initialized, sounds count as off and the setting is not read.
bool SoundsAreOn() {
    return Tamsel::Initialized() && Tamsel::SoundsEnabled().Value();
}

auto* FindTrack(auto& tracks, std::string_view id) {
    const auto found = tracks.find(id);
    return found == tracks.end() ? nullptr : &found->second;
}

// Calls within one frame start the same sequence, and later draws from SharedRandom go on from
// this seed.
void ReseedWithFrameCount() {
    SharedRandom() = SeededRandom(static_cast<int>(Time().FrameCount()));
}

// The list must not be empty; both callers check that first.
std::string_view Draw(AudioManager::SoundIDs ids) {
    return ids[SharedRandom().Next(static_cast<int>(ids.size()))];
}

} // namespace

AudioManager::AudioManager() : AudioManager(LoadData<AudioCatalog>(DataConstants::SoundsBundle, "AudioManager")) {}

void AudioManager::Initialize() {
    Scene().OnSound.Connect(*this, [this](const std::string& id) { PlayAudioClip(id); });
}

void AudioManager::Init() {
    for (const auto& [id, clip] : _Catalog.Musics) {
        AudioTrack& track = _Tracks[id];
        track.Clip = clip;
        track.Source.SetLoop(clip.Loop);
        track.Source.SetVolume(0);
    }
    for (const auto& [id, clip] : _Catalog.Pitches)
        _PitchTracks[id].Clip = clip;
}

float AudioManager::PlayAudioClip(std::string_view id) {
    const SFXClip* setting = _Catalog.Sfxs.Find(id);
    if (!setting || !SoundsAreOn())
        return 0;
    // Measured from the last time the effect really played. After a play at 0 ms, a call at 20 ms
    // is dropped without moving that time, so one at 30 ms plays.
    if (const auto last = _SfxLastPlayed.find(id);
        last != _SfxLastPlayed.end() && Time().Now() - last->second < kDebounceSeconds)
        return 0;
    const AudioClipPtr clip = GetAudioAsset(setting->AssetName);
    if (!clip)
        return 0;

    _SFXSource.PlayOneShot(clip, setting->MaxVolume);
    _SfxLastPlayed[std::string(id)] = Time().Now();
    OnEffectPlayed.Raise(id);
    return clip->Length();
}

void AudioManager::PlayAudioClipDelay(std::string_view id, float delay) {
    // The id is copied because the caller's text may be gone when the delay ends. The sound
    // setting is also checked then.
    After(delay, [this, id = std::string(id)] { PlayAudioClip(id); });
}

void AudioManager::PlayRandomClip(SoundIDs ids) {
    if (ids.empty())
        return;
    ReseedWithFrameCount();
    // False when every id equals the last one, as in a list of one; the loop below would then
    // never end.
    const bool hasAnother = std::ranges::count(ids, _LastRandomSound) < std::ssize(ids);
    std::string_view id = Draw(ids);
    while (hasAnother && id == _LastRandomSound)
        id = Draw(ids);
    _LastRandomSound = id;
    PlayAudioClip(id);
}

void AudioManager::PlayRandomClipWithDelay(float delay, SoundIDs ids) {
    if (ids.empty())
        return;
    // Draws now and plays later. The last random sound is neither consulted nor updated here, so a
    // repeat is possible.
    ReseedWithFrameCount();
    PlayAudioClipDelay(Draw(ids), delay);
}

void AudioManager::PlayPitchClip(std::string_view trackID, float delay) {
    PitchTrack* track = FindTrack(_PitchTracks, trackID);
    if (!track || !SoundsAreOn())
        return;
    // The previous play is cut off at once, not when the delay ends.
    track->Source.Stop();
    After(delay, [this, track] { StartPitchTrack(*track); });
}

void AudioManager::StartPitchTrack(PitchTrack& track) {
    // With the default settings, quick repeats play at 1, 1.1, 1.2 and so on; more than 8 seconds
    // after the start of the last play, the pitch is 1 again.
    if (Time().Now() - track.PitchTime > track.Clip.PitchReset)
        track.Pitch = 1;
    track.Source.SetClip(GetAudioAsset(track.Clip.AssetName));
    track.Source.SetVolume(track.Clip.MaxVolume);
    track.Source.SetPitch(track.Pitch);
    track.Source.Play();
    track.Pitch += track.Clip.PitchFrequency;
    track.PitchTime = Time().Now();
}

void AudioManager::PlayAudioTrack(std::string_view trackID, bool fadeIn, float delay) {
    AudioTrack* track = FindTrack(_Tracks, trackID);
    if (!track)
        return;
    if (!track->Source.Clip())
        track->Source.SetClip(GetAudioAsset(std::string(trackID)));
    // A track that is already playing skips the delay and the fade and keeps its present volume.
    if (track->Source.IsPlaying())
        return track->Source.Play();
    // Drops a start that is still waiting, so that the latest request counts.
    track->Changes.StopAll();
    track->Changes.After(delay, [track, fadeIn] { StartTrack(*track, fadeIn); });
}

void AudioManager::StartTrack(AudioTrack& track, bool fadeIn) {
    // Set before Play, so that a fade-in does not begin with a moment at the old volume.
    track.Source.SetVolume(fadeIn ? 0 : track.Clip.MaxVolume);
    track.Source.Play();
    if (fadeIn)
        FadeTrack(track, track.Clip.MaxVolume, track.Clip.FadeInTime);
}

void AudioManager::FadeTrack(AudioTrack& track, float volume, float seconds) {
    // Starts from the present volume, so stopping halfway through a fade-in causes no jump. While
    // the track is muted the fade runs on but writes 0.
    track.Changes.Play(Animate(track.Source.Volume(), volume, seconds,
                               [&track](float value) { track.Source.SetVolume(track.IsMuted ? 0 : value); }));
}

void AudioManager::StopAudioTrack(std::string_view trackID, bool fadeOut) {
    if (!IsTrackPlaying(trackID))
        return;
    AudioTrack& track = *FindTrack(_Tracks, trackID);
    // Ends a running fade-in, which would otherwise keep setting the volume against the fade-out.
    track.Changes.StopAll();
    if (fadeOut) {
        FadeTrack(track, 0, track.Clip.FadeOutTime);
        track.Changes.After(kStopAfterFadeSeconds, [&track] { track.Source.Stop(); });
    } else {
        track.Source.SetVolume(0);
        track.Source.Stop();
    }
}

bool AudioManager::IsTrackPlaying(std::string_view trackID) const {
    const AudioTrack* track = FindTrack(_Tracks, trackID);
    return track && track->Source.IsPlaying();
}

void AudioManager::ShutOffMusic() {
    for (auto& [id, track] : _Tracks)
        track.Source.Stop();
}

void AudioManager::PauseTracks() {
    for (auto& [id, track] : _Tracks) {
        // Marks just the tracks that are playing now, so that ResumeTracks leaves the others
        // alone.
        track.IsMuted = track.Source.IsPlaying();
        if (track.IsMuted)
            track.Source.SetVolume(0);
    }
}

void AudioManager::ResumeTracks() {
    // The mark is cleared first, even for a track that was stopped in the meantime; such a track
    // stays silent.
    for (auto& [id, track] : _Tracks)
        if (std::exchange(track.IsMuted, false) && track.Source.IsPlaying())
            track.Source.SetVolume(track.Clip.MaxVolume);
}

AudioClipPtr AudioManager::GetAudioAsset(const std::string& assetName) {
    // A loaded clip is kept for later calls. A failed load leaves the entry null, so the next call
    // tries again.
    AudioClipPtr& clip = _LoadedAssets[assetName];
    if (!clip)
        if (const auto asset = AssetBundleManager::Instance().LoadAsset(DataConstants::SoundsBundle, assetName))
            clip = AudioClip::FromWav(asset->Bytes());
    return clip;
}

const AudioSource* AudioManager::SourceOf(std::string_view trackID) const {
    // Music is searched first and wins if both kinds share an id.
    if (const AudioTrack* music = FindTrack(_Tracks, trackID))
        return &music->Source;
    const PitchTrack* pitch = FindTrack(_PitchTracks, trackID);
    return pitch ? &pitch->Source : nullptr;
}

float PlaySound(std::string_view id) {
    return AudioManager::Instance().PlayAudioClip(id);
}

void PlaySound(AudioManager::SoundIDs ids) {
    AudioManager::Instance().PlayRandomClip(ids);
}

} // namespace spades

#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/singletons/scene_singleton.h"
#include "table/audio/audio_clip_settings.h"
#include "table/audio/audio_sfx_constants.h"

#include <span>

namespace spades {

// The one entry for sound: effects, music and rising-pitch effects, all by id. It also plays the `sound` that a
// template gives a button or a clip. An unknown id or a missing clip is silent and is not reported.
class AudioManager final : public SceneSingleton<AudioManager>, public IInitializableManager {
public:
    using SoundIDs = std::span<const std::string_view>;

    // With the sounds that ship with the game.
    AudioManager();
    explicit AudioManager(AudioCatalog catalog) : _Catalog(std::move(catalog)) {}

    // Builds the music and pitch tracks.
    void Init() override;

    // The effect's length in seconds, for timing an animation to it; 0 when it did not play.
    float PlayAudioClip(std::string_view id);
    void PlayAudioClipDelay(std::string_view id, float delay);
    // Never the one that was chosen last time.
    void PlayRandomClip(SoundIDs ids);
    void PlayRandomClipWithDelay(float delay, SoundIDs ids);

    void PlayPitchClip(std::string_view trackID, float delay = 0);

    // Music ignores the sound setting. A track that is playing starts again at once.
    void PlayAudioTrack(std::string_view trackID, bool fadeIn = false, float delay = 0);
    void StopAudioTrack(std::string_view trackID, bool fadeOut = false);
    bool IsTrackPlaying(std::string_view trackID) const;
    void ShutOffMusic();

    // Around an advert: the music plays on in silence.
    void PauseTracks();
    void ResumeTracks();

    // Null when the bundle has no sound of that name.
    AudioClipPtr GetAudioAsset(const std::string& assetName);

    // The source of a music or pitch track, or null.
    const AudioSource* SourceOf(std::string_view trackID) const;
    // With the id of every effect that really plays.
    Signal<std::string_view> OnEffectPlayed;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct AudioTrack {
        AudioSource Source;
        MusicClip Clip;
        // Its pending start or stop, and its fade.
        Owner Changes;
        bool IsMuted = false;
    };

    struct PitchTrack {
        AudioSource Source;
        PitchClip Clip;
        float Pitch = 1;
        double PitchTime = 0;
    };

    void Initialize() override;
    static void StartTrack(AudioTrack& track, bool fadeIn);
    static void FadeTrack(AudioTrack& track, float volume, float seconds);
    void StartPitchTrack(PitchTrack& track);

    AudioCatalog _Catalog;
    AudioSource _SFXSource;
    ByName<AudioTrack> _Tracks;
    ByName<PitchTrack> _PitchTracks;
    ByName<double> _SfxLastPlayed;
    ByName<AudioClipPtr> _LoadedAssets;
    std::string _LastRandomSound;
};

// PlaySound(Sfx::PopupOpen) gives the effect's length; PlaySound(Sfx::AnyCardsDraw) plays one of the variants.
float PlaySound(std::string_view id);
void PlaySound(AudioManager::SoundIDs ids);

} // namespace spades

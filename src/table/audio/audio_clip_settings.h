#pragma once

#include "base/udictionary.h"

namespace spades {

struct AudioClipSetting {
    // The clip's name in the bundle "sounds".
    std::string AssetName;
    float MaxVolume = 1;
};

struct SFXClip : AudioClipSetting {
    SPADES_RECORD(AssetName, MaxVolume)
};

struct MusicClip : AudioClipSetting {
    bool Loop = false;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    SPADES_RECORD(AssetName, MaxVolume, Loop, FadeInTime, FadeOutTime)
};

// An effect that rises in pitch while it is repeated.
struct PitchClip : AudioClipSetting {
    // Added after each play.
    float PitchFrequency = 0.1f;
    // The seconds of silence after which it starts low again.
    float PitchReset = 8;
    SPADES_RECORD(AssetName, MaxVolume, PitchFrequency, PitchReset)
};

// Every sound by its id: assets/sounds/AudioManager.json.
struct AudioCatalog {
    UDictionary<std::string, SFXClip> Sfxs;
    UDictionary<std::string, MusicClip> Musics;
    UDictionary<std::string, PitchClip> Pitches;
    SPADES_RECORD(Sfxs, Musics, Pitches)
};

} // namespace spades

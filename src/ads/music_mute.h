#pragma once

#include "table/audio/audio_manager.h"

namespace spades {

// Keeps the music silent for as long as it lives, so that no way out of an advert leaves it muted.
class MusicMute {
public:
    MusicMute() { _Audio->PauseTracks(); }
    ~MusicMute() {
        if (_Audio)
            _Audio->ResumeTracks();
    }
    MusicMute(const MusicMute&) = delete;
    MusicMute& operator=(const MusicMute&) = delete;

private:
    Ref<AudioManager> _Audio = AudioManager::Instance();
};

} // namespace spades

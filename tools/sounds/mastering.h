#pragma once

#include "dsp.h"
#include "recipe.h"

#include <string>

namespace spades {

// Makes a raw mix fit to ship: puts it in the room, takes off rumble and hiss, fades both ends and brings it to the
// common loudness. Throws std::runtime_error when the mix is silent.
Wave Master(Wave wave, const SoundRecipe& recipe);

// The bytes of a WAV file with one channel of 16 bits.
std::string EncodeWav(const Wave& wave);

} // namespace spades

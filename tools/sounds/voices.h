#pragma once

#include "dsp.h"
#include "recipe.h"

namespace spades {

// Plays the layers of a recipe and adds them up. The noise is seeded by the sound's name, so every build makes the
// same wave.
Wave PlayLayers(const SoundRecipe& recipe);

} // namespace spades

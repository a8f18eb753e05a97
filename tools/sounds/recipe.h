#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spades {

enum class EVoice { Noise, Sine, Pluck, Wood, Bell, Horn };

// One line of a recipe: a voice that is struck once, or several times in a row. Times are in seconds, levels in
// decibels. assets/sounds/README.md explains each field to the recipe's author.
struct SoundLayer {
    EVoice Voice = EVoice::Sine;
    std::vector<int> Notes; // steps of the scale; when empty, Hz gives the pitch
    double Hz = 0;
    double Glide = 1;
    double Focus = 1;
    double Gain = 0;

    double Attack = 0.003;
    double Hold = 0;
    double Decay = 0.3;

    double At = 0;
    double Count = 0;
    double Every = 0;
    double Brake = 1;
    double Swell = 0;
    double Loose = 0;
};

// Everything needed to make one sound file.
struct SoundRecipe {
    std::string Name;
    double Length = 0;
    double Level = 0;
    double Room = 0;
    double Variants = 0;
    std::vector<SoundLayer> Layers;
};

// Reads a recipe file, with each family of variants spelled out as numbered sounds. A mistake throws
// std::runtime_error with the number of its line.
std::vector<SoundRecipe> ParseSoundRecipes(std::string_view text);

// The frequency of a step of the pentatonic scale (C D E G A) that all notes come from; step 0 is C0.
double ScaleFrequency(int step);

} // namespace spades

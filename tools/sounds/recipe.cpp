/*
 * Reads the recipe text into sounds with their layers, and expands a sound with variants into
 * numbered copies. Lines go through ParseLine: a "sound" line opens a new recipe, and any other
 * line with words adds a layer to the last one, so order in the text matters. The helpers throw
 * plain messages, to which ParseSoundRecipes adds the line number. Notes are held as scale steps
 * counted from octave 0, which ScaleFrequency turns into hertz.
 */
#include "recipe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace spades {
namespace {

constexpr std::string_view ScaleLetters = "CDEGA";
// Semitones above C, in the order of ScaleLetters; the two must keep the same length and order.
constexpr std::array ScaleSemitones = {0, 2, 4, 7, 9};
constexpr int StepsPerOctave = ScaleSemitones.size();
constexpr double FrequencyOfC0 = 16.3516;

// How much higher the unpitched layers of each further variant lie.
constexpr double VariantRise = 0.09;

constexpr std::pair<std::string_view, EVoice> VoiceNames[] = {
    {"noise", EVoice::Noise}, {"sine", EVoice::Sine}, {"pluck", EVoice::Pluck},
    {"wood", EVoice::Wood},   {"bell", EVoice::Bell}, {"horn", EVoice::Horn},
};

// A key, the field that takes its number, and the inclusive bounds. The record type is a parameter
// so that one parser serves both sounds and layers.
template <typename Record>
struct Setting {
    std::string_view Key;
    double Record::*Field;
    double Least;
    double Most;
};

// Length and variants cannot be set to 0 here, so a 0 found later means that the key was not
// given.
constexpr Setting<SoundRecipe> SoundSettings[] = {
    {"length", &SoundRecipe::Length, 0.05, 30},
    {"level", &SoundRecipe::Level, -12, 6},
    {"room", &SoundRecipe::Room, 0, 1},
    {"variants", &SoundRecipe::Variants, 2, 9},
};

constexpr Setting<SoundLayer> LayerSettings[] = {
    {"hz", &SoundLayer::Hz, 40, 10000},          {"glide", &SoundLayer::Glide, 0.05, 20},
    {"focus", &SoundLayer::Focus, 0.3, 30},      {"gain", &SoundLayer::Gain, -60, 24},
    {"attack", &SoundLayer::Attack, 0.0005, 10}, {"hold", &SoundLayer::Hold, 0, 10},
    {"decay", &SoundLayer::Decay, 0.005, 10},    {"at", &SoundLayer::At, 0, 30},
    {"count", &SoundLayer::Count, 1, 200},       {"every", &SoundLayer::Every, 0, 10},
    {"brake", &SoundLayer::Brake, 1, 5},         {"swell", &SoundLayer::Swell, -60, 24},
    {"loose", &SoundLayer::Loose, 0, 1},
};

template <typename Record, std::size_t Size>
void ApplySetting(Record& record, const Setting<Record> (&settings)[Size], std::string_view word) {
    const std::size_t equals = word.find('=');
    const auto* setting = std::ranges::find(settings, word.substr(0, equals), &Setting<Record>::Key);
    if (equals == std::string_view::npos || setting == std::end(settings))
        throw std::runtime_error("unknown setting " + std::string(word));

    double value = 0;
    const char* end = word.data() + word.size();
    // The whole rest of the word must be a number, so "3x" fails. The bounds are tested in negated
    // form because NaN fails both comparisons and is thus refused too.
    const auto [stop, error] = std::from_chars(word.data() + equals + 1, end, value);
    if (error != std::errc() || stop != end || !(value >= setting->Least && value <= setting->Most))
        throw std::runtime_error("bad value in " + std::string(word));
    record.*setting->Field = value;
}

int ParseNote(std::string_view word) {
    // Words read from a stream are never empty, so the first letter exists.
    const std::size_t letter = ScaleLetters.find(word[0]);
    if (word.size() != 2 || letter == std::string_view::npos || word[1] < '2' || word[1] > '7')
        throw std::runtime_error(std::string(word) + " is no note of the scale (C D E G A, octaves 2 to 7)");
    // A4 is 4 * 5 + 4 = 24; the range runs from C2 at 10 to A7 at 39.
    return (word[1] - '0') * StepsPerOctave + static_cast<int>(letter);
}

SoundRecipe ParseHeading(std::istream& words) {
    SoundRecipe recipe;
    words >> recipe.Name;
    // The name becomes a file name.
    if (recipe.Name.empty() || !std::ranges::all_of(recipe.Name, [](unsigned char c) { return std::isalnum(c); }))
        throw std::runtime_error("a sound needs a name of letters and digits");
    for (std::string word; words >> word;)
        ApplySetting(recipe, SoundSettings, word);
    if (recipe.Length == 0)
        throw std::runtime_error(recipe.Name + " needs a length");
    return recipe;
}

SoundLayer ParseLayer(const std::string& voiceName, std::istream& words) {
    const auto* voice = std::ranges::find_if(VoiceNames, [&](const auto& entry) { return entry.first == voiceName; });
    if (voice == std::end(VoiceNames))
        throw std::runtime_error("unknown voice " + voiceName);

    SoundLayer layer;
    layer.Voice = voice->second;
    for (std::string word; words >> word;) {
        if (word.find('=') == std::string::npos)
            layer.Notes.push_back(ParseNote(word));
        else
            ApplySetting(layer, LayerSettings, word);
    }
    // The two sides are equal when notes and hz are both missing or both present.
    if (layer.Notes.empty() == (layer.Hz == 0))
        throw std::runtime_error("a layer needs either notes or hz");
    return layer;
}

void ParseLine(const std::string& line, std::vector<SoundRecipe>& recipes) {
    // Without a '#', find gives npos and the whole line is kept.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string first;
    if (!(words >> first))
        return;
    if (first == "sound")
        recipes.push_back(ParseHeading(words));
    else if (recipes.empty())
        throw std::runtime_error("a layer stands before the first sound");
    else
        recipes.back().Layers.push_back(ParseLayer(first, words));
}

// Index 2 of "tap" becomes "tap3", with hz raised by 18% and notes by two scale steps, so A4 (24)
// turns into D5 (26). Index 0 changes the name only. Layers with notes have an hz of 0, which
// stays 0.
SoundRecipe Variant(SoundRecipe recipe, int index) {
    recipe.Name += std::to_string(index + 1);
    for (SoundLayer& layer : recipe.Layers) {
        layer.Hz *= 1 + VariantRise * index;
        for (int& note : layer.Notes)
            note += index;
    }
    return recipe;
}

} // namespace

std::vector<SoundRecipe> ParseSoundRecipes(std::string_view text) {
    std::vector<SoundRecipe> written;
    std::istringstream lines{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        try {
            ParseLine(line, written);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }

    std::vector<SoundRecipe> recipes;
    for (const SoundRecipe& recipe : written) {
        // A sound with variants yields only the numbered copies, not one under its plain name.
        if (recipe.Variants == 0)
            recipes.push_back(recipe);
        for (int index = 0; index < recipe.Variants; ++index)
            recipes.push_back(Variant(recipe, index));
    }
    return recipes;
}

// Step 24 is octave 4 and 9 semitones: 16.3516 * 2^4.75 is about 440 Hz. Dividing by 12.0 keeps
// the fraction, and the step must not be negative.
double ScaleFrequency(int step) {
    const int octave = step / StepsPerOctave;
    return FrequencyOfC0 * std::exp2(octave + ScaleSemitones[step % StepsPerOctave] / 12.0);
}

} // namespace spades

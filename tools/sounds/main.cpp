// spades-sounds: synthesises the game's sounds from their recipes. The build runs it and packs what it writes.

#include "mastering.h"
#include "recipe.h"
#include "voices.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace spades {
namespace {

namespace fs = std::filesystem;

std::vector<SoundRecipe> ReadRecipes(const fs::path& path) {
    std::ostringstream text;
    // Copying no characters sets the fail bit, so a missing file and an empty one both end here.
    if (!(text << std::ifstream(path).rdbuf()))
        throw std::runtime_error(path.string() + " is empty or cannot be read");
    try {
        return ParseSoundRecipes(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path.string() + ", " + error.what());
    }
}

void WriteSound(const SoundRecipe& recipe, const fs::path& path) {
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test makes a failed write, such as on a full disk, show here and not
    // pass unnoticed when the file closes.
    if (!(file << EncodeWav(Master(PlayLayers(recipe), recipe)) << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

void MakeSounds(const fs::path& recipesFolder, const fs::path& soundsFolder) {
    fs::create_directories(soundsFolder);
    // Shared by all recipe files, so a name must be unique across the folder. Numbered variants
    // count too: a sound "click" with two variants takes click1 and click2.
    std::set<fs::path> written;
    for (const fs::path& path : fs::directory_iterator(recipesFolder)) {
        if (path.extension() != ".recipes")
            continue;
        for (const SoundRecipe& recipe : ReadRecipes(path)) {
            const fs::path sound = soundsFolder / (recipe.Name + ".wav");
            if (!written.insert(sound).second)
                throw std::runtime_error(recipe.Name + " has two recipes");
            WriteSound(recipe, sound);
        }
    }
}

} // namespace
} // namespace spades

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: spades-sounds RECIPES_DIR OUT_DIR\n";
        // Wrong usage gives 2 and a failed run 1.
        return 2;
    }
    try {
        spades::MakeSounds(argv[1], std::filesystem::path(argv[2]) / "sounds");
    } catch (const std::exception& error) {
        std::cerr << "spades-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

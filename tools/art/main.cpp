// spades-art OUT_DIR: draws every generated picture of the game into OUT_DIR/<bundle>/.

#include "families.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace spades::art {
namespace {

// A sprite's name contains folders, so they are created before the file is opened; folders that
// already exist do no harm.
void Write(const std::filesystem::path& folder, const Sprite& sprite) {
    const std::filesystem::path path = folder / (sprite.Name + ".svg");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out errors such as a full disk here. Left to the destructor,
    // they would pass unnoticed.
    if (!(file << sprite.Text << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace
} // namespace spades::art

int main(int argc, char** argv) {
    using namespace spades::art;
    if (argc != 2) {
        fmt::print(stderr, "usage: spades-art OUT_DIR\n");
        return 2;
    }
    try {
        // Each family is written before the next is drawn, so a failure leaves the earlier
        // pictures in place.
        for (const auto draw :
             {DrawCardFaces, DrawCardBacks, DrawTables, DrawAvatarBackgrounds, DrawCrests, DrawBadges})
            for (const Sprite& sprite : draw())
                Write(argv[1], sprite);
    } catch (const std::exception& error) {
        fmt::print(stderr, "spades-art: {}\n", error.what());
        return 1;
    }
    return 0;
}

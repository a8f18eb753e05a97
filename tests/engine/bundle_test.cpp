#include "engine/bundle.h"
#include "support/app_test.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace spades {
namespace {

// The bytes of the file that this process holds in memory through its mappings.
std::size_t ResidentBytesOf(const std::string& path) {
    std::ifstream maps("/proc/self/smaps");
    std::size_t bytes = 0;
    bool isFile = false;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's line starts with its range of addresses and ends with its file.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' '))
            isFile = line.ends_with(" " + path);
        else if (isFile && line.starts_with("Rss:"))
            bytes += std::stoul(line.substr(4)) * 1024;
    }
    return bytes;
}

// Listing a bundle's files as it opens, or reading one of them, brought up to all of it into memory for good: every
// sound among it, even with sound off.
TEST(Bundle, KeepsInMemoryNoneOfWhatItListedOrCopied) {
    const std::string path = Bundle::PathOf("sounds");
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    ASSERT_GT(size, 1u << 20);
    const Bundle* sounds = Bundle::Open("sounds");
    ASSERT_TRUE(sounds);
    EXPECT_LT(ResidentBytesOf(path), size / 8);

    // What was let go is read again from the file when it is asked for.
    for (const char* name : {"AudioManager", "BalloonClose"}) {
        const std::optional<Asset> asset = sounds->Find(name);
        ASSERT_TRUE(asset) << name;
        const std::string bytes = asset->Bytes();
        EXPECT_TRUE(bytes.starts_with('{') || bytes.starts_with("RIFF")) << name;
        EXPECT_LT(ResidentBytesOf(path), size / 8) << name;
    }
}

using BundleInUse = AppTest;

// The welcome screen's pictures are painted from the themes and the pictures of the interface, and what painting them
// read was held until the game ended.
TEST_F(BundleInUse, KeepsInMemoryNoneOfWhatAScreenWasPaintedFrom) {
    Start();
    WaitForScreen(ScreenIDs::WelcomeScreen);
    Probe::ColorAt({});
    for (const char* name : {"themes", "ui"}) {
        const std::string path = Bundle::PathOf(name);
        EXPECT_LT(ResidentBytesOf(path), std::filesystem::file_size(path) / 8) << name;
    }
}

} // namespace
} // namespace spades

#include "driver/table_steps.h"
#include "engine/bundle.h"
#include "support/app_test.h"

#include <QLoggingCategory>
#include <QResource>
#include <QtEndian>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <list>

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

// What Qt said of its compiled templates while the listener lived.
class CacheRemarks {
public:
    CacheRemarks() { QLoggingCategory::setFilterRules("qt.qml.diskcache.debug=true"); }
    ~CacheRemarks() { QLoggingCategory::setFilterRules({}); }

    std::vector<std::string> Lines() {
        const std::lock_guard locked(_Lock);
        return _Lines;
    }

private:
    std::mutex _Lock;
    std::vector<std::string> _Lines;
    LogListener _Listener{[this](LogType, std::string_view line) {
        if (line.find("cache") != std::string_view::npos || line.find("compiled") != std::string_view::npos) {
            const std::lock_guard locked(_Lock);
            _Lines.emplace_back(line);
        }
    }};
};

std::vector<std::string> OfBundles(std::vector<std::string> urls) {
    std::erase_if(urls, [](const std::string& url) { return url.starts_with("qrc:/qt-project.org/"); });
    return urls;
}

// Every start compiled each of the game's templates from its source again. They travel compiled in their bundles; Qt
// takes them from there, and neither saves nor looks for compiled code anywhere else: not in its cache folder, nor
// beside the working folder.
TEST_F(BundleInUse, GivesQtEveryTemplateCompiledAndNothingToSaveOrFind) {
    const TempFolder cache;
    const QByteArray home = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache.Path()));
    CacheRemarks remarks;
    TableSteps::SitDown(*this);
    Tap("UIGameScreen/Menu");
    WaitForScreen(ScreenIDs::Menu);
    Advance(1);
    home.isNull() ? qunsetenv("XDG_CACHE_HOME") : qputenv("XDG_CACHE_HOME", home);

    const Bundle::Templates templates = Bundle::TemplatesLoaded();
    EXPECT_THAT(templates.compiled, testing::IsSupersetOf({"qrc:/Kit/Button.qml", "qrc:/Kit/Sheet.qml",
                                                           "qrc:/ui/menus/UIMainMenuScreen.qml"}));
    EXPECT_THAT(OfBundles(templates.fromSource), testing::IsEmpty());
    EXPECT_THAT(remarks.Lines(), testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(cache.Path()));
    EXPECT_FALSE(std::filesystem::exists(":"));
}

std::vector<uchar> BytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A copy of the kit and its compiled templates in memory, mounted under a root of their own, with one template's
// compiled form spoiled. The copies stay for the run, as what serves compiled templates keeps to them.
void MountSpoiledKit(const std::string& root,
                     const std::function<void(std::span<uchar> unit, std::span<uchar> size)>& spoil) {
    static std::list<std::vector<uchar>> kept;
    std::vector<uchar>& kit = kept.emplace_back(BytesOf(Bundle::PathOf("kit")));
    std::vector<uchar>& compiled = kept.emplace_back(BytesOf(Bundle::PathOf("kit") + ".compiled"));
    ASSERT_TRUE(QResource::registerResource(compiled.data(), "/look"));
    const QResource unit(":/look/Kit/Dot.qmlc");
    const std::size_t at = static_cast<std::size_t>(unit.data() - compiled.data());
    const auto size = static_cast<std::size_t>(unit.size());
    QResource::unregisterResource(compiled.data(), "/look");
    ASSERT_TRUE(size > 0 && at + size <= compiled.size());
    spoil(std::span(compiled).subspan(at, size), std::span(compiled).subspan(at - 4, 4));
    ASSERT_TRUE(QResource::registerResource(kit.data(), QString::fromStdString(root)));
    EXPECT_GT(Bundle::ServeCompiledTemplates(compiled, root, false), 0u);
}

// A compiled form that was altered, cut short or made by another Qt is not used: its template is compiled from its
// source as before, and works.
TEST_F(BundleInUse, CompilesFromItsSourceATemplateWhoseCompiledFormDoesNotFit) {
    Start();
    WaitForScreen(ScreenIDs::WelcomeScreen);
    const struct {
        const char* name;
        std::function<void(std::span<uchar>, std::span<uchar>)> spoil;
        bool used;
    } cases[] = {
        {"Unspoiled", [](std::span<uchar>, std::span<uchar>) {}, true},
        {"Altered", [](std::span<uchar> unit, std::span<uchar>) { unit[unit.size() / 2] ^= 0x5a; }, false},
        {"CutShort",
         [](std::span<uchar> unit, std::span<uchar> size) {
             qToBigEndian<quint32>(static_cast<quint32>(unit.size() / 2), size.data());
         },
         false},
        {"OfAnotherQt", [](std::span<uchar> unit, std::span<uchar>) { unit[13] ^= 1; }, false},
    };
    for (const auto& spoiled : cases) {
        SCOPED_TRACE(spoiled.name);
        const std::string root = std::string("/") + spoiled.name;
        MountSpoiledKit(root, spoiled.spoil);
        const std::string url = "qrc:" + root + "/Kit/Dot.qml";
        const Node dot = Asset(":" + root + "/Kit/Dot.qml").Instantiate(Find("UIWelcomeScreen"));
        EXPECT_TRUE(dot.Find("Count"));
        dot.Destroy();
        const Bundle::Templates templates = Bundle::TemplatesLoaded();
        EXPECT_EQ(std::ranges::count(spoiled.used ? templates.compiled : templates.fromSource, url), 1);
        const std::vector<std::string> complaints = TakeComplaints();
        if (spoiled.used)
            EXPECT_THAT(complaints, testing::IsEmpty());
        else
            EXPECT_THAT(complaints, testing::ElementsAre(testing::HasSubstr(url)));
    }
}

} // namespace
} // namespace spades

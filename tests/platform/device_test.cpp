/*
 * Starts Device on a temporary data folder and checks what it keeps there, what it takes from
 * options, settings and the system, and which links it opens. A Device holds its data folder while
 * it lives, so the tests that need a restart use temporaries or reset the first one before making
 * the next. The language and battery readers are called directly, on changed environment variables
 * and on a made-up folder tree.
 */
#include "platform/device.h"

#include "driver/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>

namespace spades {
namespace {

class DeviceTest : public testing::Test {
protected:
    // Must stay above _Options, whose initialiser asks it for the path.
    TempFolder _Folder;
    Options _Options{.DataDir = _Folder.Path() + "/data"};
};

TEST_F(DeviceTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
    std::optional<Device> first(_Options);
    EXPECT_THAT([&] { Device second(_Options); },
                testing::ThrowsMessage<DataFolderError>(testing::HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(Device again(_Options));
}

TEST_F(DeviceTest, TheIdLastsOverARestartAndADamagedOneIsReplaced) {
    // The temporary Device is gone at the end of the statement, which frees the folder for the
    // next one.
    const std::string id = Device(_Options).DeviceId();
    EXPECT_EQ(Device(_Options).DeviceId(), id);
    _Folder.Write("data/device_id", "\xff\r\n");
    // The shape of a random UUID: a 4 opens the third group, and 8, 9, a or b the fourth.
    EXPECT_THAT(Device(_Options).DeviceId(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST_F(DeviceTest, AnIdThatCannotBeReadIsNeitherWaitedForNorReplaced) {
    const std::string path = _Folder.Path() + "/data/device_id";
    std::filesystem::create_directories(_Folder.Path() + "/data");
    // Opening a pipe for reading normally blocks until someone writes, so a plain read of the id
    // would hang here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const std::string id = Device(_Options).DeviceId();
    EXPECT_EQ(id.size(), 36U);
    // Nothing could be stored over the pipe, so each start makes up a fresh id.
    EXPECT_NE(Device(_Options).DeviceId(), id);
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST_F(DeviceTest, OptionsWinOverSettingsAndToolsStayOnThisMachine) {
    _Folder.Write("data/settings.json",
                  R"({"Backend": {"Url": "https://a.example"}, "Device": {"BatteryPercent": 30}})");
    _Options.BackendUrl = "https://b.example/api/";
    _Options.Language = "ja";
    Device device(_Options);
    // The option beats the Url in the settings file and loses its trailing slash.
    EXPECT_EQ(device.BackendUrl(), "https://b.example/api");
    EXPECT_EQ(device.LanguageCode() + device.CountryCode(), "jaJP");
    EXPECT_EQ(device.BatteryLevel(), 0.3F);
    EXPECT_EQ(device.Settings().SyncServer.AnnounceAddress, "127.0.0.1");

    device.OpenUrl("file:///bin/sh");
    device.OpenUrl("mailto:a@b.example");
    EXPECT_THAT(device.OpenedUrls(), testing::ElementsAre("mailto:a@b.example"));
}

TEST_F(DeviceTest, TheSystemsLanguageIsTakenAsItsSettingsNameIt) {
    const auto keep = [](const char* variable) {
        // Copies the value, since a later setenv may invalidate the pointer that getenv returned.
        // No value means the variable was not set, which the restoring loop repeats with unsetenv.
        const char* value = std::getenv(variable);
        return std::pair{variable, value ? std::optional<std::string>(value) : std::nullopt};
    };
    const std::pair<const char*, std::optional<std::string>> saved[] = {keep("LC_ALL"), keep("LC_MESSAGES"),
                                                                        keep("LANG")};
    // Each is LC_ALL, LC_MESSAGES and LANG, and what the game makes of them; the first that is set counts.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"", "", "pt", "pt"},
        {"", "", "pt_BR.UTF-8", "pt-BR"},
        {"", "de_AT.UTF-8", "pt", "de-AT"},
        {"sr_RS@latin", "de_AT", "pt", "sr-RS"},
        {"", "", "C.UTF-8", "en-US"},
        {"", "", "POSIX", "en-US"},
        {"", "", "pt_BR;rm -rf", "en-US"},
    };
    for (const auto& [all, messages, lang, culture] : cases) {
        for (const auto& [variable, value] : {std::pair{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}})
            *value ? setenv(variable, value, 1) : unsetenv(variable);
        // EXPECT lets the loop go on after a failure, so the variables are still restored below.
        EXPECT_EQ(ReadSystemCultureName(), culture) << all << " " << messages << " " << lang;
    }
    for (const auto& [variable, value] : saved)
        value ? setenv(variable, value->c_str(), 1) : unsetenv(variable);
}

TEST_F(DeviceTest, OnlyTheMachinesOwnBatteryCounts) {
    _Folder.Write("a_mouse/type", "Battery\n");
    _Folder.Write("a_mouse/scope", "Device\n");
    _Folder.Write("a_mouse/capacity", "5\n");
    // The mouse's 5 percent is passed over because of its Device scope, and having no battery of
    // its own counts as full. A battery without a capacity gives -1 instead.
    EXPECT_EQ(ReadBatteryLevel(_Folder.Path()), 1.0F);
    _Folder.Write("BAT0/type", "Battery\n");
    EXPECT_EQ(ReadBatteryLevel(_Folder.Path()), -1.0F);
    _Folder.Write("BAT0/capacity", "25\n");
    EXPECT_EQ(ReadBatteryLevel(_Folder.Path()), 0.25F);
}

} // namespace
} // namespace spades

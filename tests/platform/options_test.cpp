/*
 * Checks how the command line and the settings file become an Options and a Settings, and how bad
 * input is reported. ParseOptions throws a UsageError, while ReadOptions wraps it for a program's
 * main: no value means carry on, 0 ends after the help and 2 ends after an error. Messages are
 * held to one line that names the faulty option, setting or file.
 */
#include "platform/options.h"

#include "driver/temp_folder.h"
#include "platform/settings.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>

namespace spades {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class OptionsTest : public testing::Test {
protected:
    // The line is given the fixture's own variables, so parsing writes straight into them and a
    // test reads the results there. An option that is not given leaves its variable at the initial
    // value.
    OptionsTest() {
        _Line.AddInteger("--games", "N", "games to play", _Games, 0, 100);
        _Line.AddChoice("--mode", {"relaxed", "online"}, "the mode", _Mode);
        _Line.AddFlag("--monkey", "tap at random", _Monkey);
        _Line.AddArgument("OUT_DIR", "where to write", _Out);
        _Options.DataDir = _Folder.Path() + "/data";
    }

    void Parse(const std::vector<std::string>& arguments) { ParseOptions(_Line, arguments, _Options); }

    TempFolder _Folder;
    CommandLine _Line{"tool", "Does things."};
    Options _Options;
    int _Games = 1;
    bool _Monkey = false;
    std::string _Mode;
    std::string _Out;
};

TEST_F(OptionsTest, ReadsSharedAndOwnOptionsWithoutTouchingTheDisk) {
    // Shows both ways to give a value, with a space and with an equals sign, and an argument
    // standing between options. Plain http is accepted for this machine's own address; the next
    // test refuses it for another host.
    Parse({"--size", "360x640", "--games=7", "--monkey", "shots", "--language", "pt-BR", "--mode", "online",
           "--backend-url", "http://127.0.0.1:80/a?b=c"});
    EXPECT_EQ(std::tie(_Options.Width, _Options.Height, _Games, _Monkey), std::make_tuple(360, 640, 7, true));
    EXPECT_EQ(std::tie(_Out, _Mode, _Options.Language), std::make_tuple("shots", "online", "pt-BR"));
    EXPECT_EQ(_Options.BackendUrl, "http://127.0.0.1:80/a?b=c");
    // Parsing only stores the folder's name; creating it is left to later steps.
    EXPECT_FALSE(std::filesystem::exists(_Options.DataDir));
}

TEST_F(OptionsTest, ABadArgumentGetsOneLineThatNamesIt) {
    // No case gives OUT_DIR, so the named option must be reported ahead of the absent argument.
    // The line break inside one value must not split the message either, and 101 is just above the
    // limit of 100.
    const std::vector<std::string> cases[] = {{"--colour"},
                                              {"--size", "540"},
                                              {"--size", "0x960"},
                                              {"--size", "540x\n"},
                                              {"--size"},
                                              {"--games", "101"},
                                              {"--games", "--monkey"},
                                              {"--mode", "fast"},
                                              {"--monkey=no"},
                                              {"--language", "../en"},
                                              {"--backend-url", "http://spades.example"},
                                              {"--backend-url", "file:///etc/passwd"},
                                              {"--data-dir", _Folder.Write("file", "")}};
    for (const auto& arguments : cases) {
        // Cuts "--monkey=no" down to "--monkey"; without an equals sign, find returns npos and the
        // whole argument is kept.
        const std::string name = arguments[0].substr(0, arguments[0].find('='));
        EXPECT_THAT([&] { Parse(arguments); }, ThrowsMessage<UsageError>(AllOf(HasSubstr(name), Not(HasSubstr("\n")))));
    }
    EXPECT_THAT([&] { Parse({}); }, ThrowsMessage<UsageError>(HasSubstr("OUT_DIR")));
    EXPECT_THAT([&] { Parse({"one", "two"}); }, ThrowsMessage<UsageError>(HasSubstr("two")));
}

TEST_F(OptionsTest, HelpAndABadSettingsFileEndTheProgram) {
    const char* help[] = {"tool", "--help"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(ReadOptions(_Line, 2, help, _Options), 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                AllOf(HasSubstr("--games N"), HasSubstr("--remote-config FILE")));

    const char* plain[] = {"tool", "out"};
    EXPECT_EQ(ReadOptions(_Line, 2, plain, _Options), std::nullopt);
    // The misspelt key is rejected and named by its full path, Ads.Fil, rather than ignored. The
    // same arguments were accepted just before, when this file did not exist.
    _Folder.Write("data/settings.json", R"({"Ads": {"Fil": false}})");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadOptions(_Line, 2, plain, _Options), 2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr("settings.json"), HasSubstr("Ads.Fil")));
}

TEST_F(OptionsTest, ASettingsFileThatIsNoRegularFileEndsTheProgramWithoutWaitingForIt) {
    const char* plain[] = {"tool", "out"};
    const std::string path = _Options.DataDir + "/settings.json";
    // A plain read would wait forever on the pipe and never reach the end of the zero device.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"the zero device", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
    };
    std::filesystem::create_directories(_Options.DataDir);
    for (const auto& [what, put] : cases) {
        // Clears away what the previous case put there; for the symlink this removes the link and
        // not the device. In the first round there is nothing to remove, which is no error.
        std::filesystem::remove(path);
        put();
        std::string told;
        testing::internal::CaptureStderr();
        // The callback gets the same line that goes to the error stream, without its line break.
        EXPECT_EQ(ReadOptions(_Line, 2, plain, _Options, [&](const std::string& line) { told = line; }), 2) << what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), told + "\n") << what;
        EXPECT_THAT(told, AllOf(HasSubstr(path), Not(HasSubstr("\n")))) << what;
    }
}

TEST(SettingsTest, AFileOverridesOnlyWhatItNames) {
    const Settings settings = ParseSettings(R"({"Ads": {"Fill": false}, "Device": {"BatteryPercent": 20}})");
    EXPECT_FALSE(settings.Ads.Fill);
    EXPECT_EQ(settings.Device.BatteryPercent, 20);
    EXPECT_EQ(settings.Ads.LoadDelayMs, Settings().Ads.LoadDelayMs);
    // The defaults written out must be readable again, so each of them has to pass the parser's
    // own range checks.
    EXPECT_NO_THROW(ParseSettings(ToJson(Settings())));
}

TEST(SettingsTest, ABadSettingIsNamed) {
    // Nested settings are named by their dotted path. Null is no way to ask for a default, and
    // 70000 lies above the highest port, 65535. The contact address may not bring along mail
    // fields such as bcc.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Adverts": {}})", "Adverts"},
        {R"({"Ads": 3})", "Ads"},
        {R"({"Ads": {"Fill": "yes"}})", "Ads.Fill"},
        {R"({"Ads": {"Fill": null}})", "Ads.Fill"},
        {R"({"Backend": {"DelayMs": -1}})", "Backend.DelayMs"},
        {R"({"Backend": {"Url": "http://spades.example"}})", "Backend.Url"},
        {R"({"App": {"ContactAddress": "a@b.example?bcc=c"}})", "App.ContactAddress"},
        {R"({"SyncServer": {"Port": 70000}})", "SyncServer.Port"},
        {R"({"Ads": {"BannerRefreshSeconds": 0}})", "Ads.BannerRefreshSeconds"},
        {"[]", "object"},
        {"{", ""}};
    for (const auto& bad : cases)
        EXPECT_THAT([&] { ParseSettings(bad.first); }, ThrowsMessage<UsageError>(HasSubstr(bad.second))) << bad.first;
}

} // namespace
} // namespace spades

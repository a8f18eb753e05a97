#include "app/records/tamsel.h"
#include "foundation/localization/localization_manager.h"
#include "platform/device.h"
#include "platform/remote_config.h"
#include "support/app_test.h"
#include "support/telemetry.h"
#include "support/watched_backend.h"

#include <filesystem>
#include <sys/stat.h>

namespace spades {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Startup : public AppTest {
protected:
    static Settings& TheSettings() { return World::Get<Device>().EditSettings(); }

    // The percentages that the splash screen shows, in their order.
    std::vector<std::string> WatchSplash() {
        std::vector<std::string> shown;
        RunUntil([&] {
            if (Application::HasStarted())
                return true;
            if (const std::string text = TextOf("Percentage"); !text.empty() && (shown.empty() || text != shown.back()))
                shown.push_back(text);
            return false;
        });
        return shown;
    }
};

TEST_F(Startup, GoesThroughItsStepsWithoutWaitingAndLearnsTheCountry) {
    EditOptions().Language = "de-DE";
    Launch();
    // Steps that take no time share a frame, and each stage ends with one of its own.
    EXPECT_THAT(WatchSplash(), ElementsAre("20%", "25%", "90%"));
    EXPECT_LT(Time().FrameCount(), 8);
    EXPECT_LT(Time().Now(), 1);
    EXPECT_TRUE(Tamsel::RemoteConfigProcessed());
    WaitUntil("the country", [] { return !Tamsel::NetCountryCode().Value().empty(); });
    EXPECT_THAT(Telemetry::Milestones(), Contains("session_start"));
}

TEST_F(Startup, TheSplashFillsItsBarAndFadesOverTheFirstScreen) {
    Launch();
    WatchSplash();
    ASSERT_TRUE(IsShown("SplashLook"));
    EXPECT_FLOAT_EQ(Find("SplashLook/Bar").GetFloat("progress"), 1);
    EXPECT_EQ(TextOf("SplashLook/Percentage"), "100%") << "as full as the bar";
    const float before = Find("SplashLook").GetFloat("opacity");
    Advance(0.1);
    EXPECT_LT(Find("SplashLook").GetFloat("opacity"), before);
    WaitForScreen(ScreenIDs::WelcomeScreen);
    EXPECT_FALSE(IsShown("SplashLook"));
}

// The splash's pictures were painted as its first frame was drawn, which waited for them, and so were the welcome
// screen's plates in its first frame.
TEST_F(Startup, PaintsTheSplashsAndTheWelcomeScreensPicturesBeforeTheirFirstFrames) {
    // At a size of its own, so that no earlier run in this process has them.
    EditOptions().Width = 522;
    EditOptions().Height = 928;
    Launch();
    ASSERT_EQ(Time().FrameCount(), 0);
    EXPECT_THAT(Probe::PicturesLeftToPaint(), testing::IsEmpty()) << "the splash";
    WaitForScreen(ScreenIDs::WelcomeScreen);
    EXPECT_THAT(Probe::PicturesLeftToPaint(), testing::IsEmpty()) << "the welcome screen";
}

// Between the splash's steps nothing moves, so the window runs the next frame at once rather than at its next beat;
// never while start-up waits for a time, nor once the splash fades over the first screen.
TEST_F(Startup, RunsItsStepsFramesAtOnceButNotItsWaitsNorTheFirstScreen) {
    for (const int remoteDelayMs : {0, 10'000}) {
        Launch();
        TheSettings().RemoteConfig.DelayMs = remoteDelayMs;
        int atOnce = 0;
        int waited = 0;
        RunUntil([&] {
            if (Application::HasStarted())
                return true;
            // The window runs its first frame at once whatever it holds.
            if (Time().FrameCount() == 0)
                return false;
            const double seconds = World::Current().SecondsUntilNeeded();
            if (seconds > 0)
                ++waited;
            else if (World::Current().IsHurried())
                ++atOnce;
            else
                ADD_FAILURE() << "frame " << Time().FrameCount() << " at the beat, " << remoteDelayMs;
            return false;
        });
        EXPECT_GE(atOnce, 3) << remoteDelayMs;
        EXPECT_EQ(waited > 0, remoteDelayMs > 0) << "the wait for remote configuration";
        EXPECT_FALSE(World::Current().IsHurried()) << "the splash fades";
        Advance(1);
        EXPECT_FALSE(World::Current().IsHurried());
    }
}

TEST_F(Startup, ABrazilianDeviceStartsInBrazilianPortuguese) {
    EditOptions().Language = "pt-BR";
    Start();
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguageCode(), "pt-br");
}

TEST_F(Startup, WaitsThreeSecondsForRemoteConfigurationAndTakesItWhenItComes) {
    Start([] { TheSettings().RemoteConfig.DelayMs = 10'000; });
    EXPECT_NEAR(Time().Now(), 3.5, 0.5);
    EXPECT_FALSE(Tamsel::RemoteConfigProcessed());
    WaitUntil("remote configuration", Tamsel::RemoteConfigProcessed);
}

TEST_F(Startup, ARemoteConfigurationThatIsNoRegularFileIsAFailedFetchAndPlayGoesOn) {
    const std::string pipe = DataFolder() + "/remote.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string zeros = DataFolder() + "/zeros.json";
    std::filesystem::create_symlink("/dev/zero", zeros);
    for (const std::string& path : {pipe, std::string("/dev/zero"), zeros}) {
        EditOptions().RemoteConfigFile = path;
        Start();
        EXPECT_FALSE(Tamsel::RemoteConfigProcessed()) << path;
        EXPECT_THAT(TakeComplaints(), Contains(HasSubstr(path)));
    }
}

TEST_F(Startup, AStepThatFailsIsReportedAndTheRestGoAhead) {
    struct Broken : RemoteConfigService {
        void SetDefaults(RemoteValues) override { throw Error("out of order"); }
        void FetchAndActivate(Completion) override {}
        RemoteValues AllValues() const override { return {}; }
    };
    Launch();
    World::Install<RemoteConfigService, Broken>();
    EXPECT_THAT(WatchSplash(), testing::IsSupersetOf({"25%", "90%"}));
    EXPECT_TRUE(Application::HasStarted());
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("[Bootstrap] Tamsel initialization failed")));
    TakeComplaints();
}

TEST_F(Startup, TakesFromTheCountryLookupOnlyAKnownCountryCode) {
    std::string answer;
    BeforeEachStart = [&] { World::Install<HttpClient, WatchedBackend>().Say("/get-country/", answer); };
    const auto storedBytes = [&] {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder()))
            bytes += file.is_regular_file() ? file.file_size() : 0;
        return bytes;
    };
    for (const std::string& body :
         {R"({"country":")" + std::string(7'000'000, 'U') + R"("})", std::string(R"({"country":"ZZ"})"),
          std::string(R"({"country":"usa"})"), std::string(R"({"country":""})")}) {
        answer = body;
        Restart();
        Advance(5);
        EXPECT_TRUE(Tamsel::NetCountryCode().Value().empty()) << body.substr(0, 40);
        EXPECT_THAT(TakeComplaints(), ElementsAre(StartsWith("[Bootstrap] "))) << body.substr(0, 40);
    }
    Restart();
    EXPECT_TRUE(Tamsel::NetCountryCode().Value().empty());
    EXPECT_LT(storedBytes(), 1'000'000);
    TakeComplaints();

    // As an earlier version stored it, and as the next answer mends it.
    Tamsel::NetCountryCode().Set(std::string(7'000'000, 'U'));
    Tamsel::SaveThisFrame();
    answer = R"({"country":"DE"})";
    Restart();
    WaitUntil("the country", [] { return Tamsel::NetCountryCode().Value() == "DE"; });
    Restart();
    EXPECT_EQ(Tamsel::NetCountryCode().Value(), "DE");
    EXPECT_LT(storedBytes(), 1'000'000);
}

} // namespace
} // namespace spades

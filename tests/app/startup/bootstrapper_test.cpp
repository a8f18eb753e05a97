#include "app/records/tamsel.h"
#include "foundation/localization/localization_manager.h"
#include "platform/device.h"
#include "platform/remote_config.h"
#include "support/app_test.h"
#include "support/telemetry.h"

namespace spades {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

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
    EXPECT_THAT(WatchSplash(), ElementsAre("5%", "10%", "15%", "20%", "22,5%", "25%", "27,5%", "30%", "35%", "40%",
                                           "45%", "50%", "55%", "60%", "65%", "70%", "75%", "80%", "85%", "90%"));
    EXPECT_LT(Time().Now(), 1);
    EXPECT_TRUE(Tamsel::RemoteConfigProcessed());
    WaitUntil("the country", [] { return !Tamsel::NetCountryCode().Value().empty(); });
    EXPECT_THAT(Telemetry::Milestones(), Contains("session_start"));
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

} // namespace
} // namespace spades

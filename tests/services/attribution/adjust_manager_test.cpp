/*
 * Checks how AdjustManager reports attribution changes, milestones and revenue. Start plays one
 * launch of the app: it restarts the world, sets the campaign the device will report, then
 * initializes the manager with a callback that notes each change in _Changes. That list belongs to
 * the fixture, so it gathers changes across several launches.
 */
#include "platform/files.h"
#include "platform/telemetry/attribution_service.h"
#include "services/attribution/adjust_manager.h"
#include "support/telemetry.h"
#include "support/world_test.h"

namespace spades {
namespace {

using testing::ElementsAre;

class AdjustManagerTest : public WorldTest {
protected:
    void Start(const std::string& campaign, bool manageLocalData = false) {
        Restart();
        World::Get<Device>().EditSettings().Attribution.Campaign = campaign;
        const auto record = [this](const std::string& network, const std::string& name) {
            _Changes.push_back(network + "/" + name);
        };
        AdjustManager::Initialize(record, manageLocalData, "AdjustData");
        Advance(0.1);
    }

    std::vector<std::string> _Changes;
};

TEST_F(AdjustManagerTest, AnAttributionIsToldOnlyWhenItChanges) {
    // An empty campaign counts as Organic, and " spring " is trimmed to spring under Local Ads.
    // Each repeat is silent, since the last attribution is remembered across the restart even
    // without a local data file.
    for (const char* campaign : {"", "", " spring ", " spring "})
        Start(campaign);
    AdjustManager::AttributionChangedCallback({});
    EXPECT_THAT(_Changes, ElementsAre("Organic/", "Local Ads/spring", "/"));
    EXPECT_THAT(Telemetry::Events(), ElementsAre("adjust_campaign value=Organic", "adjust_campaign value=Local Ads",
                                                 "adjust_campaign value=none"));
    EXPECT_FALSE(Files::Exists(Files::InDataFolder("AdjustData.dat")));
}

TEST_F(AdjustManagerTest, LocalDataLastsOverARestart) {
    Start("spring", true);
    Start("spring", true);
    EXPECT_EQ(AdjustManager::ActiveCampaign(), "spring");
}

TEST_F(AdjustManagerTest, EveryMilestoneHasATokenAndOtherCountsSendNothing) {
    Start("");
    // With 5 the pattern becomes a name that has a token; 4 and 6 give names that have none.
    for (const int rounds : {4, 5, 6})
        AdjustManager::LogMilestone("Reach_round_{0}", rounds);
    EXPECT_THAT(Telemetry::Milestones(), ElementsAre("reach_round_5"));

    Telemetry::Clear();
    for (const AdjustEventEnum event : EnumValues<AdjustEventEnum>())
        AdjustManager::LogEvent(event);
    EXPECT_EQ(Telemetry::Milestones().size(), EnumValues<AdjustEventEnum>().size() - 1); // all but None
}

TEST_F(AdjustManagerTest, RevenueIsSentInWholeUnits) {
    Start("");
    // The amount comes in millionths: 1,234,567 becomes 1.234567. The check stops at 1.23456 and
    // leaves the last digit open.
    AdjustManager::LogRevenue(1'234'567, "USD", "admob_sdk");
    EXPECT_THAT(*Files::Read(Files::InDataFolder(AttributionService::EventsFile)),
                testing::HasSubstr(R"("source":"admob_sdk","amount":1.23456)"));
}

} // namespace
} // namespace spades

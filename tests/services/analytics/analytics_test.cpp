/*
 * Checks what analytics calls send, at two ends: the one-line event summaries that Telemetry
 * returns and the text of the files written in the data folder. Initialize takes a list of
 * loggers, then pairs that map event names and parameter names to the names sent out. Tests that
 * don't call it run on the names already in force.
 */
#include "platform/files.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/typed_events.h"
#include "support/telemetry.h"
#include "support/world_test.h"

#include <filesystem>
#include <sys/stat.h>

namespace spades {
namespace {

using namespace AnalyticsManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Analytics = WorldTest;

// A file that can't be read comes back as empty text, so a missing file fails a HasSubstr check
// and counts as zero bytes in a size check.
std::string FileText(std::string_view name) {
    return Files::Read(Files::InDataFolder(name)).value_or("");
}

TEST_F(Analytics, EveryMemberHasAWireNameAndNoTwoEventsShareOne) {
    std::set<std::string> events;
    for (const AnalyticsEvent event : EnumValues<AnalyticsEvent>())
        EXPECT_TRUE(events.insert(GetEvent(event)).second) << ToString(event);
    // None is the one member whose name is empty.
    EXPECT_EQ(GetEvent(AnalyticsEvent::None), "");
    for (const AnalyticsParam parameter : EnumValues<AnalyticsParam>())
        EXPECT_EQ(GetParam(parameter).empty(), parameter == AnalyticsParam::None) << ToString(parameter);
    EXPECT_EQ(static_cast<int>(AnalyticsEvent::SHARE), 408051690);
}

TEST_F(Analytics, WhatHasNoWireNameIsLeftOut) {
    Initialize({{"FirebaseLogger"}, {{"GameWon", "won"}}, {{"ID", "id"}}});
    // SHARE isn't among the names given, so the whole event is dropped. COUNT has no name either,
    // but there just the parameter goes and "won" is still sent. Keys given as text, such as n and
    // x, need no entry and pass as they are.
    LogEvent(AnalyticsEvent::SHARE);
    LogEvent(AnalyticsEvent::GameWon, {{AnalyticsParam::COUNT, 1}});
    LogEvent(AnalyticsEvent::GameWon, {{AnalyticsParam::COUNT, 1}, {AnalyticsParam::ID, "7"}, {"n", 0}, {"x", 0.5}});
    EXPECT_THAT(Telemetry::Events(), ElementsAre("won", "won id=7 n=0 x=0.5"));
    EXPECT_THAT(FileText(AnalyticsService::EventsFile), HasSubstr(R"({"id":"7","n":0,"x":0.5})"));
}

TEST_F(Analytics, AnEventsFileThatIsNoRegularFileHoldsNothingUp) {
    const std::string path = Files::InDataFolder(AnalyticsService::EventsFile);
    // Opening a FIFO for writing normally blocks until a reader comes, so a plain open would hang
    // the test. Of the two events logged, only the one sent after the FIFO is removed shows up.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Initialize({{"FirebaseLogger"}, {{"GameWon", "won"}}, {}});
    LogEvent(AnalyticsEvent::GameWon);
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    std::filesystem::remove(path);
    LogEvent(AnalyticsEvent::GameWon);
    EXPECT_THAT(Telemetry::Events(), ElementsAre("won"));
}

TEST_F(Analytics, ScreensAndTypedEventsHaveTheirFixedShape) {
    // One screen call gives two events, and a level started with true gives none.
    LogScreen("Menu");
    LogLVTFirebase(1500, "USD", 3, "banner", "local");
    LogFirebaseLevelStarted(true, 3);
    LogFirebaseLevelStarted(false, 4);
    LogPushPermission(EPushPermission::INTENTION_NO, 2, 9);
    EXPECT_THAT(
        Telemetry::Events(),
        ElementsAre("screen_view screen_name=Menu", "SCREEN type=Menu",
                    "paid_ad_impression valuemicros=1500 currency=USD precision=3 adunitid=banner network=local",
                    "level_start level_number=4",
                    "push_permission status=INTENTION_NO type=INTENTION_NO_2 level_id=2_9"));
}

TEST_F(Analytics, ACrashReportCarriesItsCauseAndTheCustomKeys) {
    SetCustomKey("AI Player", "2");
    SetCustomKey("AI Player", "3");
    LogException(Error("Outer", Error("Inner")));
    EXPECT_THAT(FileText(AnalyticsService::CrashesFile),
                HasSubstr(R"("message":"Outer","inner":"Inner","keys":{"AI Player":"3"})"));
}

TEST_F(Analytics, NothingIsKeptWithoutConsentOrWhileTheServiceFails) {
    FirebaseLogger::SetGoogleAnalyticsConsent(false);
    LogShareApp();
    // Consent is given back first, so that the failing service alone accounts for the second
    // silence.
    FirebaseLogger::SetGoogleAnalyticsConsent(true);
    World::Get<Device>().EditSettings().Analytics.Fails = true;
    LogShareApp();
    EXPECT_THAT(Telemetry::Events(), IsEmpty());
}

TEST_F(Analytics, TheLogStaysWithinItsCapAndKeepsTheNewestEvents) {
    World::Get<Device>().EditSettings().Analytics.MaxLogKilobytes = 2;
    for (int i = 0; i < 200; ++i)
        LogEvent("tick", {{"n", i}});
    // The cap of 2 kilobytes, 2048 bytes, covers the current and the old file together. The check
    // after it keeps a log that was simply emptied from passing.
    EXPECT_LE(FileText("analytics.jsonl").size() + FileText("analytics.jsonl.old").size(), 2048u);
    EXPECT_GT(Telemetry::Events().size(), 10u);
    EXPECT_EQ(Telemetry::Events().back(), "tick n=199");
}

} // namespace
} // namespace spades

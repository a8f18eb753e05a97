#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "support/app_test.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

// Something the player meets once, or counts, from the table where a first game waits for the player's bid, and
// whether it was kept.
struct Meeting {
    const char* Name;
    void (*Meet)(Driver& app);
    bool (*Kept)();
};

const Meeting kMeetings[] = {
    {"CampaignPromo",
     [](Driver& app) {
         app.Tap("UIGameScreen/Menu");
         app.WaitForScreen(ScreenIDs::Menu);
         app.Open(ScreenIDs::AdjustPromoScreen, Layers::SettingsPage);
     },
     [] { return Tamsel::WatchedAdjustPromo().Value(); }},
    {"WheelButton",
     [](Driver& app) {
         app.Tap("UIGameScreen/Menu");
         app.Tap("Gift");
         app.WaitForScreen(ScreenIDs::FortuneWheel);
     },
     [] { return Tamsel::WheelClickCounter().Value() == 1; }},
    {"GiftedTheme",
     [](Driver& app) {
         app.Advance(8);
         app.Restart();
         app.WaitForScreen(ScreenIDs::NewBackgroundScreen);
         app.Tap("Apply");
     },
     [] { return Tamsel::ReceivedOffer().Value(); }},
    {"NilExplanation",
     [](Driver& app) {
         while (app.CanTap("UIBidScreen/Previous"))
             app.Tap("UIBidScreen/Previous");
         app.Tap("UIBidScreen/Confirm");
         app.WaitForScreen(ScreenIDs::Nil);
     },
     [] { return Tamsel::WatchedNil().Value(); }},
    {"WandExplanation",
     [](Driver& app) {
         TableSteps::TakeSuggestedBid(app);
         TableSteps::WaitForTurn(app);
         app.Tap("UIGameScreen/Wand");
         app.WaitForScreen(ScreenIDs::MagicWandInfoScreen);
         app.Tap("UIMagicWandInfoScreen/Accept");
     },
     [] { return Tamsel::UsedMagicWand().Value(); }},
    {"GoalsButton",
     [](Driver& app) {
         app.Tap("UIGameScreen/Goals");
         app.WaitForScreen(ScreenIDs::Goals);
     },
     [] { return Tamsel::WatchMissionCount().Value() == 1; }},
    {"LeaguesWeekEnd", [](Driver& app) { app.Open(ScreenIDs::Leagues, Layers::Leagues); },
     [] { return Tamsel::LeagueNotifiedWeekEnd().Value(); }},
    {"WeeklyPromo",
     [](Driver& app) {
         app.Open(ScreenIDs::WeeklyPromoScreen, Layers::OfTemplate);
         app.Tap("UIWeeklyPromoScreen/Close");
     },
     [] { return Tamsel::WeeklyPromoSeen().Value(); }},
};

void PrintTo(const Meeting& meeting, std::ostream* out) {
    *out << meeting.Name;
}

class OnceOnlyStory : public AppTest, public testing::WithParamInterface<Meeting> {};

TEST_P(OnceOnlyStory, IsKeptThroughAKillRightAfter) {
    Start();
    Tap("UIWelcomeScreen/Continue");
    WaitForScreen(ScreenIDs::Bid);
    GetParam().Meet(*this);
    Advance(1);
    QuitAsIfKilled();
    EXPECT_THAT(TakeComplaints(), testing::Each(testing::HasSubstr("Cannot write")));
    Start();
    EXPECT_TRUE(GetParam().Kept());
}

INSTANTIATE_TEST_SUITE_P(, OnceOnlyStory, testing::ValuesIn(kMeetings),
                         [](const testing::TestParamInfo<Meeting>& info) { return info.param.Name; });

} // namespace
} // namespace spades

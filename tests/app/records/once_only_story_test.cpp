/*
 * Checks that things shown once, or counted, are remembered even if the app is killed about a
 * second later. The table pairs a way to meet each thing with a question about the records. The
 * single test brings a new player to the first bid, runs the meeting, kills the app, starts it
 * again and asks the question. The entries run as separate tests, each from that same first bid.
 */
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "foundation/flux/dispatcher.h"
#include "game/model/game_events.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "support/app_test.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

// Something the player meets once, or counts, from the table where a first game waits for the player's bid, and
// whether it was kept.
struct Meeting {
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* Name;
    void (*Meet)(Driver& app);
    // Asked in the next run, so it must read the records. A plain function pointer leaves no room
    // for anything captured during the meeting.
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
         // This meeting needs two runs of its own: the gift screen is awaited after the restart,
         // before the test's own kill.
         app.Advance(8);
         app.Restart();
         app.WaitForScreen(ScreenIDs::NewBackgroundScreen);
         app.Tap("Apply");
     },
     [] { return Tamsel::ReceivedOffer().Value(); }},
    {"NilExplanation",
     [](Driver& app) {
         // Steps down until the button can no longer be tapped, which leaves the lowest bid.
         // Confirming that one brings up the explanation of nil.
         while (app.CanTap("UIBidScreen/Previous"))
             app.Tap("UIBidScreen/Previous");
         app.Tap("UIBidScreen/Confirm");
         app.WaitForScreen(ScreenIDs::Nil);
     },
     [] { return Tamsel::WatchedNil().Value(); }},
    {"WandExplanation",
     [](Driver& app) {
         // The wand is used during play, so the bid has to be made first.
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
    {"LeaguesButton",
     [](Driver& app) {
         LevelManager::Instance().Debug_SetLevel(4);
         app.Tap("UIGameScreen/Leagues");
         app.WaitForScreen(ScreenIDs::Leagues);
     },
     [] { return Tamsel::WatchLeaguesCount().Value() == 1; }},
    {"LeaguesWeekEnd", [](Driver& app) { app.Open(ScreenIDs::Leagues, Layers::Leagues); },
     [] { return Tamsel::LeagueNotifiedWeekEnd().Value(); }},
    // The first start counted one, the return another, and the start after the kill a third.
    {"LeagueSessionAfterABreak", [](Driver& app) { app.Suspend(TimeSpan::FromMinutes(61)); },
     [] { return Tamsel::LeagueSessionCount().Value() == 3; }},
    {"RivalsAvatars",
     [](Driver& app) {
         app.Open(ScreenIDs::Leagues, Layers::Leagues);
         // The board must be on screen before the avatars are looked at.
         app.WaitUntil("the board", [&] { return app.IsShown("UILeaguesScreen/Board"); });
         // Fails here if there was nothing to keep; otherwise the check after the kill would blame
         // the saving.
         if (Tamsel::WeeklyLeagues()->RandomPlayersAvatars.IsEmpty())
             throw Error("No rival was lent an avatar");
     },
     [] { return !Tamsel::WeeklyLeagues()->RandomPlayersAvatars.IsEmpty(); }},
    {"WeeklyBarSeen",
     [](Driver& app) {
         LevelManager::Instance().Debug_SetLevel(4);
         // The order matters: the challenge is running and the match prepared before the win is
         // reported. The event goes straight to the weekly store, so no game has to be played.
         WeeklyBossManager::Instance().StartChallenge();
         WeeklyBossManager::Instance().GuaranteeNextBoss();
         WeeklyBossManager::Instance().PrepareMatch();
         Dispatcher::GetStore(StoreIDs::Weekly)->OnDispatch(GameWon{});
         // Saves the win beforehand, so that what is left for the visit to keep is the progress
         // last seen on the screen.
         Tamsel::Save();
         app.Open(ScreenIDs::WeeklyChallengeScreen, Layers::AboveMenu);
         app.Advance(1.5);
         app.Tap("UIWeeklyChallengeScreen/Close");
     },
     [] { return Tamsel::WeeklyData()->CurrentProgress == 1 && Tamsel::WeeklyData()->ProgressAtLastUIVisit == 1; }},
    {"WeeklyPromo",
     [](Driver& app) {
         app.Open(ScreenIDs::WeeklyPromoScreen, Layers::OfTemplate);
         app.Tap("UIWeeklyPromoScreen/Close");
     },
     [] { return Tamsel::WeeklyPromoSeen().Value(); }},
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Meeting& meeting, std::ostream* out) {
    *out << meeting.Name;
}

class OnceOnlyStory : public AppTest, public testing::WithParamInterface<Meeting> {};

TEST_P(OnceOnlyStory, IsKeptThroughAKillRightAfter) {
    Start();
    // Leads a new player to the waiting bid, the state each meeting begins from.
    Tap("UIWelcomeScreen/Continue");
    WaitForScreen(ScreenIDs::Bid);
    GetParam().Meet(*this);
    // The app gets one second to write by itself, and the test does not save on its behalf.
    Advance(1);
    QuitAsIfKilled();
    // Failed writes are the one complaint allowed here; an empty list passes too.
    EXPECT_THAT(TakeComplaints(), testing::Each(testing::HasSubstr("Cannot write")));
    Start();
    EXPECT_TRUE(GetParam().Kept());
}

// The empty prefix and the name function give names such as
// OnceOnlyStory.IsKeptThroughAKillRightAfter/CampaignPromo.
INSTANTIATE_TEST_SUITE_P(, OnceOnlyStory, testing::ValuesIn(kMeetings),
                         [](const testing::TestParamInfo<Meeting>& info) { return info.param.Name; });

} // namespace
} // namespace spades

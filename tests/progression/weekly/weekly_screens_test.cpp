/*
 * Drives the weekly challenge through the running application: the intro, promotion, challenge and
 * badge screens, and the games they lead to. The tests tap named controls, let simulated time
 * pass, then compare the texts on screen with the saved records and the telemetry. Several kill
 * the application midway and start it again, to show that what the player had gained was already
 * saved. The shared helpers open and close the challenge screen, recognise a boss game by the
 * right-hand seat, and score boss wins without playing a game.
 */
#include "ads/ads_manager.h"
#include "app/records/tamsel.h"
#include "app/store/spades_store.h"
#include "driver/auto_player.h"
#include "driver/result_steps.h"
#include "driver/table_steps.h"
#include "game/flow/game_store.h"
#include "platform/device.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "support/app_test.h"
#include "support/telemetry.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

using testing::Contains;

class WeeklyScreensTest : public AppTest {
protected:
    WeeklyScreensTest() {
        Start();
        // The boss unlocks at level 4, so a new player has to be raised before the weekly screens
        // have anything to offer.
        LevelManager::Instance().Debug_SetLevel(4);
    }

    void OpenChallenge() { Open(ScreenIDs::WeeklyChallengeScreen, Layers::AboveMenu); }
    void CloseChallenge() {
        Tap("UIWeeklyChallengeScreen/Close");
        Advance(1);
    }

    void ExpectBossGame(EGameMode mode) {
        // The store can exist before its game has been set up, so both conditions are awaited
        // before the game is read.
        WaitUntil("a game", [] { return GameStore::InstanceExists() && GameStore::Instance()->IsReady(); });
        const Game& game = GameStore::Instance()->Game();
        EXPECT_EQ(game.GameMode(), mode);
        EXPECT_TRUE(game.GetPlayer(RightSeat).IsWeeklyBoss);
    }

    // Scores a boss win with no table. The guarantee makes PrepareMatch seat a boss despite the
    // distance and the daily cap, and the win goes straight to the weekly store, so the rest of
    // the application does not react to it.
    static void BeatBoss() {
        WeeklyBossManager::Instance().GuaranteeNextBoss();
        WeeklyBossManager::Instance().PrepareMatch();
        Dispatcher::GetStore(StoreIDs::Weekly)->OnDispatch(GameWon{});
    }
};

TEST_F(WeeklyScreensTest, WithNoGameHeldTheIntroStartsACompetitiveGameAgainstTheBoss) {
    Open(ScreenIDs::WeeklyIntroScreen, Layers::AboveMenu);
    // The world starts on Wednesday at noon, 3 days and 12 hours before Sunday. The moments spent
    // starting up have already taken the hours down to 11.
    EXPECT_EQ(TextOf("UIWeeklyIntroScreen/TimeLeft"), "3d 11h ");
    Tap("UIWeeklyIntroScreen/Start");
    ExpectBossGame(EGameMode::Competitive);
    EXPECT_THAT(Telemetry::Events(), Contains("badge_game_started count=0"));

    OpenChallenge();
    // The button that trades an advert for a boss game is hidden while a boss game is in progress.
    EXPECT_FALSE(IsShown("PlayWeekly/Root"));
}

TEST_F(WeeklyScreensTest, TheIntroCountsDownToEachWeekAndTurnsWithTheHour) {
    Open(ScreenIDs::WeeklyIntroScreen, Layers::AboveMenu);
    // From Wednesday noon to Saturday, half a minute before the week's end.
    Suspend(TimeSpan::FromHours(83) + TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(30));
    Advance(1);
    EXPECT_THAT(TextOf("UIWeeklyIntroScreen/TimeLeft"), testing::EndsWith("s"));
    // About 30 s of the old week were left, so this ends some 10 s into the new one.
    Advance(40);
    EXPECT_EQ(TextOf("UIWeeklyIntroScreen/TimeLeft"), "6d 23h ");
    // Sunday, a minute and a half before one o'clock, then just past it.
    Suspend(TimeSpan::FromSeconds(3500));
    Advance(1);
    EXPECT_EQ(TextOf("UIWeeklyIntroScreen/TimeLeft"), "6d 23h ");
    // With 6d 23h and about 90 s left on return, the text has to turn after those 90 s. A refresh
    // at the longest interval of 600 s would still show 23 hours here.
    Advance(120);
    EXPECT_EQ(TextOf("UIWeeklyIntroScreen/TimeLeft"), "6d 22h ");
}

TEST_F(WeeklyScreensTest, ThePromotionHoldsUpTheFirstGameAtItsLevel) {
    Dispatcher::Dispatch(StartNewGameEvent{EGameMode::Relaxed});
    WaitForScreen(ScreenIDs::WeeklyPromoScreen);
    // The pause shows that the game is held back by the promotion and is not merely slow to be
    // dealt.
    Advance(5);
    EXPECT_FALSE(GameStore::InstanceExists());
    Tap("UIWeeklyPromoScreen/Start");
    // The mode is the one first asked for. The promotion keeps the request and does not fall back
    // on the competitive mode that the intro starts.
    ExpectBossGame(EGameMode::Relaxed);
}

TEST_F(WeeklyScreensTest, AnAdvertBuysABossGameAndThenCoolsDown) {
    Dispatcher::Dispatch(StartNewGameEvent{EGameMode::Relaxed});
    Tap("UIWeeklyPromoScreen/Close");
    WaitUntil("an advert", [] { return AdsManager::Instance().HasRewarded(); });
    WaitUntil("the deal", [] { return GameStore::InstanceExists() && !SpadesStore::Instance()->IsStartingGame(); });
    WeeklyBossManager::Instance().StartChallenge();
    Tamsel::WeeklyBossState().Edit().LastBossWinUtcTicks = Time().UtcNow().Ticks();
    // With a win just recorded and the day's bosses used up, no boss can come by the ordinary
    // rules, so the next one must be the advert's.
    Tamsel::WeeklyBossState().Edit().DailyBossSpawns = Tamsel::WeeklyBoss()->daily_spawn_limit;

    OpenChallenge();
    Tap("PlayWeekly/Root");
    Advance(4);
    ExpectBossGame(EGameMode::Relaxed);
    EXPECT_THAT(Telemetry::Events(), Contains("user_clicked_weekly_ad week=10"));

    // Losing ends the boss game, which brings the button back, now counting down the half hour
    // since the advert.
    GameStore::Instance()->Game().SetGamePhase(EGamePhase::GameLost);
    OpenChallenge();
    EXPECT_THAT(TextOf("PlayWeekly/Root"), testing::StartsWith("29m "));
    EXPECT_FALSE(CanTap("PlayWeekly/Root"));
    Time().Skip(TimeSpan::FromMinutes(30));
    // The button redraws its label on a timer, so it needs a moment to notice that the wait is
    // over.
    Advance(1.5);
    EXPECT_EQ(TextOf("PlayWeekly/Root"), "Play boss");
    EXPECT_TRUE(CanTap("PlayWeekly/Root"));
}

// Here the reward comes after the advert has closed, in a frame of its own.
TEST_F(WeeklyScreensTest, AnAdvertsBossAndCoolDownOutliveAKillBeforeItsGame) {
    World::Get<Device>().EditSettings().Ads.RewardAfterCloseMs = 500;
    WeeklyBossManager::Instance().StartChallenge();
    Tamsel::WeeklyBossState().Edit().DailyBossSpawns = Tamsel::WeeklyBoss()->daily_spawn_limit;
    WaitUntil("an advert", [] { return AdsManager::Instance().HasRewarded(); });
    OpenChallenge();
    Tap("PlayWeekly/Root");
    // The kill has to fall between the granting of the reward and the start of its game, so the
    // test waits for the saved guarantee itself.
    WaitUntil("the reward", [] { return Tamsel::WeeklyBossState()->NextBossGuaranteed; });
    const std::int64_t watched = Tamsel::WeeklyBossState()->LastAdUtcTicks;
    QuitAsIfKilled();
    TakeComplaints();

    Start();
    EXPECT_TRUE(Tamsel::WeeklyBossState()->NextBossGuaranteed);
    // Had the time of the advert been lost, a restart would end the cool-down early.
    EXPECT_EQ(Tamsel::WeeklyBossState()->LastAdUtcTicks, watched);
}

// The boss's seat is saved with the game, so a boss game resumed after a kill is still one and its win counts.
TEST_F(WeeklyScreensTest, ABossGameResumedAfterAKillIsStillOneAndItsWinCounts) {
    Open(ScreenIDs::WeeklyIntroScreen, Layers::AboveMenu);
    Tap("UIWeeklyIntroScreen/Start");
    ExpectBossGame(EGameMode::Competitive);
    // The kill comes after a bid and a card, so it is a round under way that has to be restored.
    AutoPlayer(*this).PlayUntil([&] { return IsOnTop(ScreenIDs::Bid); });
    TableSteps::TakeSuggestedBid(*this);
    TableSteps::PlayAnyCard(*this);
    QuitAsIfKilled();
    TakeComplaints();

    Start();
    AutoPlayer(*this).PlayUntil([&] { return IsOnTop(ScreenIDs::Bid) || IsOnTop(ScreenIDs::Game); }, 60);
    WaitUntil("the resumed game", [] { return GameStore::InstanceExists() && GameStore::Instance()->IsReady(); });
    EXPECT_TRUE(TableSteps::CurrentGame().GetPlayer(RightSeat).IsWeeklyBoss);
    EXPECT_TRUE(GameStore::Instance()->WeeklyBossInfo().IsBossInGame);
    // From 490 points, with every bid made exactly, this round wins the game for the player.
    EndRoundNow({.ScoresBefore = {490, 0}, .Bids = {4, 3, 3, 3}, .Tricks = {4, 3, 3, 3}});
    AutoPlayer(*this).PlayUntil([&] { return IsOnTop(ScreenIDs::EndScoreScreen); }, 120);
    EXPECT_EQ(Tamsel::WeeklyData()->CurrentProgress, 1);
    EXPECT_EQ(Tamsel::WeeklyBossState()->BossWinsThisWeek, 1);
    // Resuming must not count the same boss a second time.
    EXPECT_EQ(Tamsel::WeeklyBossState()->BossesThisWeek, 1);
}

TEST_F(WeeklyScreensTest, TheBarCatchesUpAndTheBadgeIsClaimedEvenAfterAnInterruptedFlight) {
    WeeklyBossManager::Instance().StartChallenge();
    BeatBoss();
    BeatBoss();
    OpenChallenge();
    // The bar opens at the count last shown, not at the two wins already saved, and then runs up
    // to them. Once it has caught up, reopening the screen shows 2/3 at once.
    EXPECT_EQ(TextOf("Victories"), "Wins: 0/3");
    Advance(1.5);
    CloseChallenge();
    OpenChallenge();
    EXPECT_EQ(TextOf("Victories"), "Wins: 2/3");
    CloseChallenge();

    BeatBoss();
    OpenChallenge();
    // Long enough for the bar to reach 3/3, but too short for the badge to finish its flight, so
    // closing here leaves the badge pending.
    Advance(1.2);
    EXPECT_EQ(TextOf("Victories"), "Wins: 3/3");
    CloseChallenge();
    EXPECT_EQ(Tamsel::WeeklyData()->PendingUnlockedBadge, 202610);
    OpenChallenge();
    // Reopening starts the flight again, and its end is what claims the badge and clears the
    // pending mark.
    Advance(3);
    EXPECT_EQ(Tamsel::WeeklyData()->PendingUnlockedBadge, 0);

    Tap("UIWeeklyChallengeScreen/Collection");
    WaitForScreen(ScreenIDs::BadgesScreen);
    EXPECT_FALSE(IsOpen(ScreenIDs::WeeklyChallengeScreen));
    EXPECT_FALSE(IsShown("NoBadges"));
    EXPECT_EQ(TextOf("UIBadgesScreen/Date"), "3/4/2026");
}

} // namespace
} // namespace spades

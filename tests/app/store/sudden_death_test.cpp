/*
 * Plays a scene once while copying the data folder before each rename of a data file, then starts
 * the app from each copy and checks that the records agree. The checks run in the order of the
 * copies and keep their last finding in a variable of the test, which afterwards proves that the
 * scene did take effect.
 */
#include "app/records/tamsel.h"
#include "app/store/spades_store.h"
#include "driver/result_steps.h"
#include "progression/levels/level_manager.h"
#include "rewards/avatars/avatar_manager.h"
#include "support/app_test.h"

#include <filesystem>
#include <list>

namespace spades {
namespace {

using namespace TableSteps;

// The process may die between any two writes. Each test plays a scene, and then starts from every state in which the
// data folder was meanwhile.
class SuddenDeath : public AppTest {
protected:
    void AfterEveryKill(const std::function<void()>& scene, const std::function<void()>& check) {
        std::list<TempFolder> remains;
        const auto keepRemains = [&] {
            std::filesystem::copy(DataFolder(), remains.emplace_back().Path(),
                                  std::filesystem::copy_options::recursive);
        };
        {
            // The copy is made before the rename, so it still has the old file under its name.
            // Returning false lets the write go on, and the scene runs to its end.
            const Files::Faults spy([&](Files::WriteStep step, const std::string& path) {
                if (step == Files::WriteStep::Rename && path.ends_with(".dat"))
                    keepRemains();
                return false;
            });
            scene();
        }
        // One more copy, of the finished scene. It is made before Quit, so nothing written on
        // quitting gets into it. Three renames thus give four folders to start from.
        keepRemains();
        Quit();
        for (int kill = 0; const TempFolder& folder : remains) {
            SCOPED_TRACE(Format("killed before write {0}", ++kill));
            EditOptions().DataDir = folder.Path();
            Start();
            check();
            Quit();
        }
    }

    static int Diamonds() { return Tamsel::Diamonds().Value(); }
    static const GameModeStats& Stats() { return *SpadesStore::Instance()->StatsData().GetStats(EGameMode::Relaxed); }
};

TEST_F(SuddenDeath, AVictoryCountsEverywhereOrNowhere) {
    SitDown(*this);
    int wins = 0;
    const auto win = [this] {
        EndRoundWith(*this, {{203, 172}, {3, 2}, {4, 3, 3, 3}, {5, 2, 3, 3}});
        WaitUntil(
            "the stars", [] { return LevelManager::Instance().GetTotalEarnedXP() > 0; }, 60);
    };
    AfterEveryKill(win, [&] {
        // Later copies may not lose a win that an earlier one had. The other records must then
        // match that number exactly: one round played and won makes 50 XP and 125 + 10 + 25 = 160
        // diamonds.
        EXPECT_GE(Tamsel::GamesWon().Value(), wins);
        wins = Tamsel::GamesWon().Value();
        EXPECT_EQ(Stats().GamesWon, wins);
        EXPECT_EQ(Stats().RoundsCompleted, Tamsel::RoundsPlayed());
        EXPECT_EQ(LevelManager::Instance().GetTotalEarnedXP(), 50 * wins);
        EXPECT_EQ(Diamonds(), 125 + 10 * Tamsel::RoundsPlayed() + 25 * wins);
    });
    EXPECT_EQ(wins, 1);
}

TEST_F(SuddenDeath, WhatIsOwnedIsPaidForAndWhatIsPaidForIsOwned) {
    Start();
    Dispatcher::Dispatch(AddDiamondsEvent{1000});
    // Lets the diamonds reach the disk before the scene, as even the first copy must show 125 +
    // 1000 = 1125.
    Advance(1);
    bool owned = false;
    const auto buy = [this] {
        Dispatcher::Dispatch(AvatarPurchasedEvent{"Raccoon"});
        Advance(0.1);
    };
    AfterEveryKill(buy, [&] {
        owned = AvatarManager::Instance().IsAvatarUnlocked("Raccoon");
        EXPECT_EQ(Diamonds(), 1125 - (owned ? AvatarManager::Instance().GetAvatar("Raccoon")->Cost : 0));
    });
    // Holds what the last copy showed. Without this, a purchase that never happened would pass
    // each check.
    EXPECT_TRUE(owned);
}

TEST_F(SuddenDeath, ForfeitingForAnOnlineGameGivesThatGameOrCostsNothing) {
    SitDown(*this);
    TakeSuggestedBid(*this);
    PlayAnyCard(*this);
    WaitForTurn(*this);
    const std::string forfeited = CurrentGame().Uuid();
    bool online = false;
    const auto goOnline = [this] {
        Tap("UIGameScreen/Menu");
        Tap("UIMainMenuScreen/Online");
        Tap("UIForfeitScreen/Accept");
        Tap("CloseAd");
        WaitForBidTurn(*this);
    };
    AfterEveryKill(goOnline, [&] {
        WaitUntil("a game", GameStore::RunningGame);
        online = CurrentGame().GameMode() == EGameMode::Multiplayer;
        // The online game costs 50. The price, the counted loss and the new game must appear
        // together: a copy with one of them but not the others fails.
        EXPECT_EQ(Diamonds(), online ? 75 : 125);
        EXPECT_EQ(Stats().GamesLost, online ? 1 : 0);
        EXPECT_EQ(CurrentGame().Uuid() != forfeited, online);
        EXPECT_GE(Tamsel::GamesStarted().Value(), 1);
    });
    EXPECT_TRUE(online);
}

} // namespace
} // namespace spades

/*
 * Takes the data folder away in the middle of a game and checks that play goes on and that nothing
 * is lost. For each kind of loss the player reaches a turn, the folder goes, one more card is
 * played, and a restart must bring back the same progress and the same game. The folder must also
 * be locked again before that restart.
 */
#include "app/records/tamsel.h"
#include "driver/auto_player.h"
#include "driver/table_steps.h"
#include "platform/device.h"
#include "progression/levels/level_manager.h"
#include "support/app_test.h"

#include <filesystem>

namespace spades {
namespace {

class LostFolderStory : public AppTest {
protected:
    static auto Progress() {
        const LevelManager& levels = LevelManager::Instance();
        // Holds values, not references, so that a tuple taken before the restart can be compared
        // with one taken after it.
        return std::tuple(levels.CurrentLvl(), levels.GetTotalEarnedXP(), Tamsel::Diamonds().Value(),
                          Tamsel::GamesPlayed(), World::Get<Device>().DeviceId());
    }

    void PlayToOwnTurn() {
        AutoPlayer(*this, EGameMode::Relaxed).PlayUntil([this] {
            // All three must hold: a game exists, the turn to play is the player's, and no other
            // screen covers the table.
            const Game* game = GameStore::RunningGame();
            return game && game->IsToPlay(HumanSeat) && IsOnTop(ScreenIDs::Game);
        });
    }
};

TEST_F(LostFolderStory, AFolderMovedDeletedOrEmptiedInPlayHoldsTheWholePlayerAgainAndKeepsOtherCopiesOut) {
    // A sibling of the data folder, so that the rename stays within one file system.
    const std::string elsewhere = DataFolder() + "-moved";
    const struct {
        const char* Name;
        void (*Lose)(const std::string& folder, const std::string& elsewhere);
    } losses[] = {
        {"moved", [](const std::string& folder, const std::string& to) { std::filesystem::rename(folder, to); }},
        {"deleted", [](const std::string& folder, const std::string&) { std::filesystem::remove_all(folder); }},
        {"emptied",
         [](const std::string& folder, const std::string&) {
             for (const auto& entry : std::filesystem::directory_iterator(folder))
                 std::filesystem::remove_all(entry.path());
         }},
    };
    TableSteps::SitDown(*this);
    AutoPlayer(*this, EGameMode::Relaxed).PlayUntil([] { return Tamsel::GamesPlayed() == 1; });
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.Name);
        PlayToOwnTurn();
        const auto before = Progress();
        // Without earned points, a player who had lost everything could look the same as before.
        ASSERT_GT(std::get<1>(before), 0);
        loss.Lose(DataFolder(), elsewhere);
        const Card played = TableSteps::PlayAnyCard(*this);
        // Time for the app to notice the loss and to write everything out again.
        Advance(1);
        // The new folder must be held as the old one was: a second lock on it is refused.
        EXPECT_THROW(FolderLock{DataFolder()}, DataFolderError);

        Restart();
        EXPECT_EQ(Progress(), before);
        WaitUntil("the game resumed", [] { return GameStore::RunningGame(); });
        // The card was played after the folder had gone, so its absence from the hand shows that
        // the resumed game was saved later than the loss.
        EXPECT_FALSE(TableSteps::CurrentGame().GetPlayer(HumanSeat).Hand.HasCard(played)) << ScreenStack();
        // Does nothing where no folder was moved, since remove_all accepts a missing path.
        std::filesystem::remove_all(elsewhere);
    }
}

} // namespace
} // namespace spades

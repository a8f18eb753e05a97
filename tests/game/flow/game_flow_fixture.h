#pragma once

#include "game/flow/game_store.h"
#include "game/model/serialized_game.h"
#include "support/records_test.h"

namespace spades {

// Stands in for all that is above the game: the app store, the table, the screens and a player who takes the
// suggested bid and plays the first legal card.
class StandInTable : public ObservedStore, public IObserver, public IGameScreens, public Owner {
public:
    StandInTable() { Dispatcher::RegisterStore(this); }

    int StoreID() const override { return StoreIDs::Spades; }
    void OnDispatch(IFluxEvent event) override;
    void Refresh(IFluxEvent event) override;

    void ShowBidding() override;
    void ShowRoundResults() override;
    void ShowDisconnectNotice() override { Shown.push_back("disconnect"); }
    Routine ShowNilNotice(int seat) override { return ShowDialog("nil " + std::to_string(seat)); }
    Routine ShowWandInfo() override { return ShowDialog("wand"); }
    void ResumeGame() override { Dispatcher::Dispatch(PauseGameEvent{false}); }

    bool PlaysByItself = true;
    bool DialogOpen = false;
    std::vector<std::string> Shown;
    std::vector<EGamePhase> Phases;
    std::vector<PlayedCard> Plays;
    std::vector<Card> Hints;
    // As the app store takes them: a frame after each card and each completed round.
    std::vector<SerializedGame> Snapshots;
    int RoundsRewarded = 0;
    int SlowTurns = 0;
    int Reactions = 0;
    std::vector<bool> Results;

private:
    Routine ShowDialog(std::string name);
    void PlayIfAsked();
};

class GameFlowTest : public RecordsTest {
protected:
    GameFlowTest();

    void StartGame(EGameMode mode = EGameMode::Relaxed);
    void Resume(const SerializedGame& saved);
    // Throws when the game does not get there in an hour of its time.
    void RunUntil(const std::function<bool()>& done);
    void RunToHumanTurn();
    static void UseBots(int aiVersion);

    static GameStore& Store() { return *GameStore::Instance(); }
    static Game& TheGame() { return Store().Game(); }
    static StandInTable& Table() { return World::Get<StandInTable>(); }

private:
    static GameStore& NewStore();
};

} // namespace spades

#pragma once

#include "foundation/flux/store.h"
#include "game/flow/bt_agent.h"
#include "game/flow/game.h"
#include "game/flow/game_screens.h"
#include "progression/weekly/model/weekly_records.h"

#include <deque>

namespace spades {

// The store of the running game; there is a new one for each game. It turns the game's events into phase changes and
// passes the rest on to its observers, of which the game itself is always the first. A bid or a card that the game
// would refuse, such as the second of a double tap, is not passed on at all.
class GameStore : public BaseSceneStore<GameStore> {
public:
    static constexpr int DisconnectMinutes = 2;

    // A store on an object of its own; Load and StartGame follow. The screens must outlive it.
    static GameStore& Create(IGameScreens& screens);
    explicit GameStore(IGameScreens& screens);

    int StoreID() const override { return StoreIDs::Game; }
    void OnDispatch(IFluxEvent event) override;

    // A new game by the player's settings, or a saved one, which must be valid.
    void Load(EGameMode mode);
    void Load(const SerializedGame& game);
    void StartGame();
    // Stops the game and disposes of the store.
    void ClearStore();

    // Null before the first game and between two, for whoever outlasts a game.
    static const spades::Game* RunningGame();
    bool HasGame() const { return _Game != nullptr; }
    // Throws before Load.
    spades::Game& Game() const;
    IGameScreens& Screens() const { return _Screens; }

    bool IsReady() const { return _IsReady; }
    bool LoadedGame() const { return _LoadedGame; }
    bool GamePaused() const { return _GamePaused; }
    const spades::WeeklyBossInfo& WeeklyBossInfo() const { return _WeeklyBossInfo; }
    Vec2 Team1InfoPos() const { return _Team1InfoPos; }
    Vec2 Team2InfoPos() const { return _Team2InfoPos; }

    // Counts only the time in which the game is neither paused nor held by the magic wand.
    Routine WaitUnpaused(float seconds) const;

    // After two minutes away, the other players of an online game have "left" and bots take over at their own pace.
    // Says so once a game, and answers whether it just did.
    bool DisconnectIfAwaySince(DateTime leftAt);

    // A throw is dispatched by whoever throws, and only the app store knows whether it was paid for. What it accepts
    // it hands on here, so that the game records it and the bots may answer it.
    void OnThrowAccepted(const ThrowItemEvent& item);

    void ChangePhase(EGamePhase phase);
    // Runs the seat's behaviour tree; nothing for an id that is no seat.
    void MakePlay(int playerID);
    void StopAgents();

private:
    void ReleaseGame();
    bool ChangePhaseOn(IFluxEvent event);
    bool IsPassedOn(IFluxEvent event) const;

    void OnHintClicked();
    void OnPowerUpClicked(const PowerUpClickedEvent& click);
    void OnRoundCompleted();
    void EndGame(EGamePhase phase, IFluxEvent result);

    Routine StartNewGame();
    Routine LoadGame();
    Routine OnNewRound();
    Routine ChangePhaseDelayed(EGamePhase phase, float delay);

    IGameScreens& _Screens;
    std::shared_ptr<spades::Game> _Game;
    std::deque<BTAgent> _Agents; // by seat
    spades::WeeklyBossInfo _WeeklyBossInfo;
    Vec2 _Team1InfoPos;
    Vec2 _Team2InfoPos;
    bool _IsReady = false;
    bool _LoadedGame = false;
    bool _GamePaused = false;
    bool _InitFromLoadedGame = false;
    bool _RoundRewardOwed = false;
    RoutineSlot _StartGameHandle;
    RoutineSlot _NewRoundHandle;
    RoutineSlot _DelayedPhaseHandle;
};

} // namespace spades

#pragma once

#include "base/date_time.h"
#include "foundation/flux/observer.h"
#include "game/flow/ai_controller.h"
#include "game/model/game_events.h"
#include "game/model/remote_round_data.h"

namespace spades {

class GameStore;
class ReactionManager;
enum class EPersonalityType : int;
struct RestoredGame;

// The running game: the rules of GameState, taken one step at a time at a pace people can follow. It observes its
// store, and answers each phase and event by moving the state, starting a timed routine or dispatching the next event.
// Everyone else only reads it; a copy of its GameState is a plain value that may go to another thread.
class Game : public GameState, public IObserver, public Owner {
public:
    Game(GameStore& store, const GameOptions& options);
    Game(GameStore& store, const SerializedGame& saved);
    ~Game() override;

    void Refresh(IFluxEvent event) override;
    // Stops everything the game has under way, and leaves the store.
    void Clear();

    SerializedGame Snapshot() const;
    // When the game was created, or when the snapshot it came from was taken.
    DateTime LoadTime() const { return _LoadTime; }
    const RemoteRoundData& CurRemRoundData() const { return _CurRemRoundData; }
    // The bots' estimate for every seat, which for the human is the suggested bid. None before the first deal.
    const std::optional<SeatBids>& AIBids() const { return _AIController.Bids(); }

    // Whether the game is waiting for this seat's bid, or for its card.
    bool IsToBid(int seat) const;
    bool IsToPlay(int seat) const;
    bool IsOver() const { return GamePhase() == EGamePhase::GameWon || GamePhase() == EGamePhase::GameLost; }

    // The wand shows the partner's hand until the trick ends, so a trick that waits only to be collected has nothing
    // left to show it for, nor has one to which the player has already given a card. The button and the store both
    // ask here, before anything is paid.
    bool CanUseMagicWand() const { return IsToPlay(HumanSeat) && !MagicWandInUse() && !CurrentTrick().IsComplete(); }
    void UsePowerUp(EPowerUp powerUp, float delay);

    // Ends the round in play as it stands; the second ends the game with it. Nothing happens between rounds.
    bool Debug_EndRound();
    void Debug_EndGame(bool won);
    // Throws before the first round has started.
    EPersonalityType Debug_GetBotPersonality(int botId) const;

private:
    Game(GameStore& store, RestoredGame restored, DateTime savedAt);

    void OnPhase(EGamePhase phase);
    void SetupGame();
    void RenewReactions();
    void LogUserProperties() const;
    void StopPlay();

    // From the shuffle to the last bid.
    Routine BeginRound();
    void Deal();
    Routine UpdateBids();
    void OnBidAnnounced(const BidAnnouncedEvent& announced);

    // The thirteen tricks.
    Routine BeginPlay();
    Routine ShowNilMessageBeforePlay(int seat);
    Routine UpdateGame(float delay);
    void StartTurn();
    void MakeAIPlay(int playerID);
    Routine HandlePlayerTurn();
    void OnCardPlayed(const CardPlayedEvent& played);
    void OnTrickCollected(int winner);
    Routine EndTrick();

    void CloseRound();
    Routine CompleteRound(bool won);

    // The player's aids.
    Routine ShowHint();
    Routine UseMagicWand(float delay);

    GameStore& _Store;
    AIController _AIController{*this};
    std::unique_ptr<ReactionManager> _ReactionManager;
    RemoteRoundData _CurRemRoundData;
    DateTime _LoadTime;
    bool _RunSpadesBrokenAnim = false;
    RoutineSlot _BidsRoutine;
    RoutineSlot _PlayRoutine;
    RoutineSlot _TrickRoutine;
    RoutineSlot _HintRoutine;
    RoutineSlot _PlayerTurnHandle;
    RoutineSlot _MagicWandHandle;
};

} // namespace spades

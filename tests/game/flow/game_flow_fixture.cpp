#include "game/flow/game_flow_fixture.h"

#include "app/model/app_events.h"
#include "progression/levels/level_manager.h"
#include "rewards/avatars/avatar_manager.h"

namespace spades {
namespace {

Game& RunningGame() {
    return GameStore::Instance()->Game();
}

} // namespace

void StandInTable::OnDispatch(IFluxEvent event) {
    // The snapshot waits with a zero delay, so it is taken after this dispatch rather than in the
    // middle of it.
    if (event.Is<CardPlayedEvent, RoundCompleteEvent>())
        After(0, [this] { Snapshots.push_back(RunningGame().Snapshot()); });
    RoundsRewarded += event.Is<RoundCompleteEvent>();
    Reactions += event.Is<ShowPlayerEmojiEvent, ThrowItemEvent>();
    // Every throw is free here.
    if (const auto* item = event.As<ThrowItemEvent>(); item && GameStore::Instance())
        GameStore::Instance()->OnThrowAccepted(*item);
    if (event.Is<GameWon, GameLost>())
        Results.push_back(event.Is<GameWon>());
}

void StandInTable::Refresh(IFluxEvent event) {
    if (const auto* change = event.As<ChangeGamePhaseEvent>()) {
        Phases.push_back(change->Phase);
        // This reply is sent from inside Refresh, so the two dispatches nest; the other replies
        // wait for the clock.
        if (change->Phase == EGamePhase::PickDeck)
            Dispatcher::Dispatch(CardsCreatedEvent{});
        if (change->Phase == EGamePhase::EndRound)
            After(1, [] { Dispatcher::Dispatch(RoundAnimCompletedEvent{}); });
    } else if (const auto* deal = event.As<CardDealStartEvent>()) {
        After(1, [first = deal->FirstRound] { Dispatcher::Dispatch(CardDealFinishEvent{first}); });
    } else if (const auto* played = event.As<CardPlayedEvent>()) {
        Plays.push_back({played->PlayerID, played->Card});
    } else if (const auto* hint = event.As<ShowHintCardEvent>()) {
        Hints.push_back(hint->Card);
    } else if (event.Is<StartPlayerTurnEvent, GameLoadedEvent>()) {
        // Whose turn it is gets checked when the delay ends, not now, since the game may have
        // moved on by then.
        After(0.1, [this] { PlayIfAsked(); });
    }
    SlowTurns += event.Is<PlayerTakingTooLongEvent>();
}

void StandInTable::PlayIfAsked() {
    if (PlaysByItself && RunningGame().IsToPlay(HumanSeat))
        Dispatcher::Dispatch(CardPlayedEvent{HumanSeat, RunningGame().PossibleMoves().front().Card});
}

// Bids are stored from index 0 while seats count from 1, hence the subtraction.
void StandInTable::ShowBidding() {
    // Like an impatient finger, it sends everything twice.
    const BidAnnouncedEvent bid{HumanSeat, RunningGame().AIBids().value()[HumanSeat - 1]};
    Dispatcher::Dispatch(bid);
    Dispatcher::Dispatch(bid);
}

void StandInTable::ShowRoundResults() {
    Shown.push_back("results");
    for (double delay : {0.5, 0.6, 2.0})
        After(delay, [] { Dispatcher::Dispatch(NextRoundEvent{}); });
}

// The name is taken by value because a coroutine's reference parameter could dangle once it
// suspends. With PlaysByItself set the dialog closes by itself; otherwise it stays until a test
// clears DialogOpen.
Routine StandInTable::ShowDialog(std::string name) {
    Shown.push_back(name);
    DialogOpen = true;
    co_await WaitWhile([this] { return DialogOpen && !PlaysByItself; });
    DialogOpen = false;
}

GameFlowTest::GameFlowTest() {
    // Nothing here depends on smooth frames, and whole games take a third of the time.
    Time().SetTargetFrameRate(20);
    LevelManager::Initialize();
    AvatarManager::Instance().Init();
    Tamsel::LastFirstPlayerID().Set(HumanSeat);
}

// Pending replies are stopped first, so that none meant for the old game reaches the new one.
GameStore& GameFlowTest::NewStore() {
    Table().StopAll();
    if (GameStore::InstanceExists())
        Store().ClearStore();
    return GameStore::Create(Table());
}

void GameFlowTest::StartGame(EGameMode mode) {
    NewStore().Load(mode);
    Store().StartGame();
    Store().RegisterObserver(&Table());
}

// The save goes through its JSON text, so each resume also exercises the written form.
void GameFlowTest::Resume(const SerializedGame& saved) {
    NewStore().Load(FromJson<SerializedGame>(ToJson(saved)));
    Store().StartGame();
    Store().RegisterObserver(&Table());
    RunUntil([] { return Store().IsReady(); });
}

// The condition is tested before each step, so one that already holds takes no time.
void GameFlowTest::RunUntil(const std::function<bool()>& done) {
    for (const double deadline = Time().Now() + 3600; !done(); Step())
        if (Time().Now() > deadline)
            throw Error("The game is stuck in phase " + ToString(TheGame().GamePhase()));
}

// PlaysByItself stays false afterwards, so the test must play the human's later cards and close
// dialogs itself.
void GameFlowTest::RunToHumanTurn() {
    Table().PlaysByItself = false;
    RunUntil([] { return TheGame().IsToPlay(HumanSeat); });
    Advance(0.5);
}

void GameFlowTest::UseBots(int aiVersion) {
    Tamsel::AI().Edit().ai_version = aiVersion;
}

} // namespace spades

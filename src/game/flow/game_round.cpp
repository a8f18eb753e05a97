// The steps of one round, in the order they happen.

#include "app/records/tamsel.h"
#include "base/log.h"
#include "game/flow/game_store.h"
#include "game/seeds/campaign_manager.h"
#include "progression/goals/goals_manager.h"
#include "services/analytics/analytics_manager.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

// The pace of a round, in seconds.
constexpr float kBeforeDeal = 1;
constexpr float kAfterHumanBid = 1;
constexpr float kAfterBotBid = 0.5f;
// Comes on top of the usual pause. When the human opens the bidding, the previous seat is a bot's,
// so the wait is 0.5 + 1.5 = 2 seconds.
constexpr float kBeforeOpeningBid = 1.5f;
constexpr float kAfterLastBid = 2.15f;
constexpr float kBeforeNilNotice = 1;
constexpr float kBetweenTurns = 0.2f;
constexpr float kSpadesBrokenPause = 1;
constexpr float kBetweenTricks = 1;
constexpr float kBeforeRoundStats = 1;
constexpr float kAfterRoundStats = 2.5f;
constexpr float kSlowTurn = 12;

} // namespace

Routine Game::BeginRound() {
    RenewReactions();
    LogUserProperties();

    // A stored value outside the seats is pulled to the nearest one: 0 gives HumanSeat, and
    // anything above RightSeat gives RightSeat.
    const int firstSeat = std::clamp(Tamsel::LastFirstPlayerID().Value(), HumanSeat, RightSeat);
    // The constructor has already counted this game, hence the - 1: the very first game asks with
    // 0. Rounds holds finished rounds only, so the third round of a game asks with 2.
    const int seed = CampaignManager::GetRoundSeed(
        Tamsel::GamesStarted().Value() - 1, static_cast<int>(Rounds().size()), PlayOrderOf(HumanSeat, firstSeat));
    StartRound(firstSeat, seed, Tamsel::CardSortHigh().Value());
    _RunSpadesBrokenAnim = false;
    _CurRemRoundData = RemoteRoundData::ForRoundStart(*this);
    Tamsel::Increment(Tamsel::RoundsStarted());
    Tamsel::LastFirstPlayerID().Set(NextSeat(firstSeat));
    // A resumed game chooses its next deals by these counters.
    Tamsel::SaveThisFrame();

    co_await NextFrame();
    GoalsManager::Instance().OnRecheckGoalsBoundedBySingleRoundEnd();
    co_await Wait(kBeforeDeal);
    // Moves the store on to PickDeck, which it accepts only while the phase is Start or NewRound.
    Dispatcher::Dispatch(RoundStartedEvent{});
}

void Game::Deal() {
    // The record and the bots' estimate both work from the dealt hands, so the cards must be dealt
    // first.
    DealCards();
    _CurRemRoundData.RecordDeal(*this);
    _AIController.CalculateBids();
    Dispatcher::Dispatch(CardDealStartEvent{Rounds().empty()});
}

// Handles one step of the bidding. A bot's or the player's answer arrives as a BidAnnouncedEvent,
// and OnBidAnnounced places it and starts this again, until every seat has bid.
Routine Game::UpdateBids() {
    if (BidsPlaced() == SeatCount) {
        co_await Wait(kAfterLastBid);
        Dispatcher::Dispatch(BidsClosedEvent{});
        co_return;
    }
    // PrevPlayerId is the seat that has just bid, so the pause is 1 second after the human and
    // half a second after a bot.
    co_await _Store.WaitUnpaused(PrevPlayerId() == HumanSeat ? kAfterHumanBid : kAfterBotBid);
    if (CurrentPlayerId() != HumanSeat)
        co_return _AIController.MakeBid(CurrentPlayerId());
    if (BidsPlaced() == 0)
        co_await _Store.WaitUnpaused(kBeforeOpeningBid);
    _Store.Screens().ShowBidding();
}

void Game::OnBidAnnounced(const BidAnnouncedEvent& announced) {
    PlaceBid(announced.PlayerID, announced.Bid);
    _BidsRoutine.Replace(UpdateBids());
}

Routine Game::BeginPlay() {
    // Only the other seats are looked at, so the human's own nil brings no notice. The first nil
    // found is the one shown, and none is once WatchedNil is set.
    for (int seat = LeftSeat; seat <= RightSeat && !Tamsel::WatchedNil().Value(); ++seat) {
        if (GetPlayer(seat).Bid.IsNil())
            return ShowNilMessageBeforePlay(seat);
    }
    return UpdateGame(0);
}

Routine Game::ShowNilMessageBeforePlay(int seat) {
    co_await Wait(kBeforeNilNotice);
    co_await _Store.Screens().ShowNilNotice(seat);
    co_await UpdateGame(0);
}

Routine Game::UpdateGame(float delay) {
    if (delay > 0)
        co_await Wait(delay);
    if (_RunSpadesBrokenAnim) {
        co_await _Store.WaitUnpaused(kSpadesBrokenPause);
        // Cleared only after the pause, so a run that is stopped during it leaves the flag for the
        // next one.
        _RunSpadesBrokenAnim = false;
    }
    if (!CurrentTrick().IsComplete()) {
        co_await _Store.WaitUnpaused(kBetweenTurns);
        co_return StartTurn();
    }
    // Out of the Play phase IsToPlay refuses all cards, until EndTrick sets Play again.
    SetGamePhase(EGamePhase::CollectingTrick);
    DiscardTrick();
    Dispatcher::Dispatch(TrickCollectedEvent{CurrentTrick().Winner()});
    CountTrick();
}

void Game::StartTurn() {
    if (CurrentPlayerId() != HumanSeat)
        return MakeAIPlay(CurrentPlayerId());
    GetPossibleMoves();
    Dispatcher::Dispatch(StartPlayerTurnEvent{HumanSeat});
}

void Game::MakeAIPlay(int playerID) {
    if (GamePhase() != EGamePhase::Play)
        ReportBotFault(*this, playerID, "[Game] MakeAIPlay was called and game is shutdown.");
    else if (UsesBehaviourTrees())
        _Store.MakePlay(playerID);
    else
        _AIController.MakePlay(playerID);
}

Routine Game::HandlePlayerTurn() {
    bool takingTooLongEventSent = false;
    SetCurrentPlayerTime(0);
    while (CurrentPlayerId() == HumanSeat) {
        // Alone at the table nothing waits for the time: the frames that run anyway count it, the first after a
        // sleep all of that sleep.
        if (GameMode() == EGameMode::Multiplayer)
            co_await NextFrame();
        else
            co_await Poll(0);
        SetCurrentPlayerTime(CurrentPlayerTime() + Time().Delta());
        // Time goes on counting during a pause, but the event waits: if 12 seconds have passed by
        // then, it comes on the first unpaused frame.
        if (GameMode() != EGameMode::Multiplayer || CurrentPlayerTime() < kSlowTurn || _Store.GamePaused())
            continue;
        // Sent once per turn. Later spans of 12 seconds only set the time back to 0.
        if (!std::exchange(takingTooLongEventSent, true))
            Dispatcher::Dispatch(PlayerTakingTooLongEvent{HumanSeat});
        SetCurrentPlayerTime(0);
    }
}

void Game::OnCardPlayed(const CardPlayedEvent& played) {
    // A card the trick does not take changes nothing: the timers go on and the turn stays where it
    // is.
    if (!AddCardToTrick(played.PlayerID, played.Card))
        return;
    _PlayerTurnHandle.Stop();
    _HintRoutine.Stop();
    Dispatcher::Dispatch(CardAddedToTrickEvent{played.PlayerID, played.Card});
    if (BreakSpades(played.Card)) {
        _RunSpadesBrokenAnim = true;
        Dispatcher::Dispatch(SpadesBrokenEvent{});
        GoalsManager::Instance().OnUpdateGoals(*this, EGoalUpdateTrigger::OnSpadesBroken);
    }
    // The turn must pass before UpdateGame runs, because StartTurn acts for whichever seat is
    // current.
    PassTurn();
    _PlayRoutine.Replace(UpdateGame(0));
}

void Game::OnTrickCollected(int winner) {
    if (CreditTrick(winner))
        Dispatcher::Dispatch(NilFailedEvent{winner});
    // After the last trick no lead is passed on, so the round closes at once, without EndTrick's
    // pause.
    if (CardsInHands() > 0)
        return _TrickRoutine.Replace(EndTrick());
    GoalsManager::Instance().OnUpdateGoals(*this, EGoalUpdateTrigger::OnTrickEnd);
    CloseRound();
}

Routine Game::EndTrick() {
    co_await _Store.WaitUnpaused(kBetweenTricks);
    SetGamePhase(EGamePhase::Play);
    PassLeadToWinner();
    GoalsManager::Instance().OnUpdateGoals(*this, EGoalUpdateTrigger::OnTrickEnd);
    // The lead and the goals are settled first, while the finished trick is still there to be
    // read.
    ClearTrick();
    StartTurn();
}

void Game::CloseRound() {
    _PlayerTurnHandle.Stop();
    const bool won = EndRound().Won;
    _CurRemRoundData.RecordRoundEnd(*this);
    GoalsManager::Instance().OnUpdateGoals(*this, EGoalUpdateTrigger::OnRoundEnd);
    GoalsManager::Instance().OnRecheckGoalsBoundedBySingleRoundEnd();
    // Waits 1 + 2.5 = 3.5 unpaused seconds in all before RoundCompleteEvent. The store accepts
    // that event only in the CloseRound phase, which the RoundClosedEvent below brings about.
    StartRoutine(CompleteRound(won));
    if (std::vector<int> nils = UnbrokenNilSeats(); !nils.empty()) {
        Dispatcher::Dispatch(NilSuccessEvent{std::move(nils)});
        PlaySound(Sfx::BidOrNILReached);
    }
    if (GetPlayer(HumanSeat).HasMissedBid())
        AnalyticsManager::LogEvent(AnalyticsEvent::BidNotMet);
    // Saved before the phase moves on, so a game resumed from this save is still owed its round
    // reward.
    CampaignManager::SaveGame(*this);
    Dispatcher::Dispatch(RoundClosedEvent{});
    Log::Info("Game finished");
}

Routine Game::CompleteRound(bool won) {
    co_await _Store.WaitUnpaused(kBeforeRoundStats);
    Dispatcher::Dispatch(RoundStatsCalculatedEvent{});
    co_await _Store.WaitUnpaused(kAfterRoundStats);
    Dispatcher::Dispatch(RoundCompleteEvent{won});
}

} // namespace spades

/*
 * Owns the running game and stands between the dispatcher and the game. Each dispatched event is
 * first tried as a step of the phase machine, then checked and either passed on to the observers,
 * the game among them, or dropped. The game answers by dispatching further events, which come back
 * the same way. Loading a game releases the previous one first; StartGame then sets the new or
 * restored game going. The store also owns the behaviour tree agents and the pause that
 * WaitUnpaused respects.
 */
#include "game/flow/game_store.h"

#include "ads/ad_breaks.h"
#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/time/time_keeper.h"
#include "game/model/serialized_game.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "services/analytics/analytics_manager.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

constexpr float kNewGameDelay = 1;
constexpr float kFirstBidDelay = 3;
constexpr float kLaterBidDelay = 0.2f;
constexpr float kNewRoundLockout = 1;

// The boss's seat, as the game was saved with it.
WeeklyBossInfo SavedBoss(const Game& game) {
    // Only the opponents are searched, since SetupGame never marks another seat.
    for (int opponent : {LeftSeat, RightSeat})
        if (game.GetPlayer(opponent).IsWeeklyBoss)
            return {true, opponent};
    return {};
}

} // namespace

GameStore& GameStore::Create(IGameScreens& screens) {
    return Node::Create("GameStore").Add<GameStore>(screens);
}

GameStore::GameStore(IGameScreens& screens) : _Screens(screens) {
    // Agents are added in seat order, so the agent of seat 3 is at index 2; MakePlay and
    // OnHintClicked subtract 1 for this.
    const auto graph = LoadData<BehaviourGraph>(DataConstants::GameBundle, BotTree::AssetName);
    for (int seat : AllSeats)
        _Agents.emplace_back(graph, seat);
}

const Game* GameStore::RunningGame() {
    // Gives null when there is no store or no game, where Game() would throw.
    return Instance() ? Instance()->_Game.get() : nullptr;
}

Game& GameStore::Game() const {
    if (!_Game)
        throw Error("[GameStore] No game has been loaded.");
    return *_Game;
}

void GameStore::Load(EGameMode mode) {
    ReleaseGame();
    _Game = std::make_shared<spades::Game>(*this, GameOptions{.Mode = mode,
                                                              .MercyRule = Tamsel::MercyRule().Value(),
                                                              .SandbagPenalty = Tamsel::SandbagPenalty().Value(),
                                                              .HighScore = Tamsel::WinScoreHigh().Value()});
    _InitFromLoadedGame = false;
}

void GameStore::Load(const SerializedGame& game) {
    ReleaseGame();
    _Game = std::make_shared<spades::Game>(*this, game);
    _InitFromLoadedGame = true;
    // Needs the restored game, because the boss's seat is read from its players.
    _WeeklyBossInfo = WeeklyBossManager::Instance().ResumeMatch(SavedBoss(*_Game));
    // A round is saved with its last card, and rewarded only once the table has shown its end.
    _RoundRewardOwed = _Game->RoundFinished() && game._GamePhase != EGamePhase::EndRound;
}

void GameStore::ReleaseGame() {
    for (RoutineSlot* slot : {&_StartGameHandle, &_NewRoundHandle, &_DelayedPhaseHandle})
        slot->Stop();
    // A running agent holds a reference to the game, so it has to stop before the game goes.
    StopAgents();
    if (!_Game)
        return;
    _Game->Clear();
    // This may be happening inside one of the game's own events.
    World::Current().DestroyLater(_Game);
}

void GameStore::ClearStore() {
    ReleaseGame();
    Dispose();
}

void GameStore::StartGame() {
    // A second call while a start is still under way does nothing.
    _StartGameHandle.StartIfIdle(_InitFromLoadedGame ? LoadGame() : StartNewGame());
}

Routine GameStore::StartNewGame() {
    co_await Wait(kNewGameDelay);
    // Must come before the Start phase, in which SetupGame reads this to mark the boss's seat.
    _WeeklyBossInfo = WeeklyBossManager::Instance().PrepareMatch();
    if (_WeeklyBossInfo.IsBossInGame)
        AnalyticsManager::LogEvent(AnalyticsEvent::BadgeGameStarted,
                                   {{AnalyticsParam::COUNT, Tamsel::WeeklyData()->CurrentProgress}});
    ChangePhase(EGamePhase::Start);
    _IsReady = true;
}

Routine GameStore::LoadGame() {
    co_await NextFrame();
    _LoadedGame = true;
    if (Game().RoundFinished()) {
        // Set directly, so observers get no phase event. As the phase is no longer CloseRound, the
        // RoundCompleteEvent below moves nothing in the phase machine and only reaches those who
        // listen for it.
        Game().SetGamePhase(EGamePhase::EndRound);
        if (_RoundRewardOwed)
            Dispatcher::Dispatch(RoundCompleteEvent{Game().LastRound().Won});
        OnRoundCompleted();
    } else {
        EmitChanges(GameLoadedEvent{});
    }
    // OnRoundCompleted may just have ended the game, and then an absence no longer matters.
    if (!Game().IsOver())
        DisconnectIfAwaySince(Game().LoadTime());
    _IsReady = true;
}

bool GameStore::DisconnectIfAwaySince(DateTime leftAt) {
    if (Game().GameMode() != EGameMode::Multiplayer || Game().OnlineDisconnect() ||
        (TimeKeeper::UtcNow() - leftAt).TotalMinutes() < DisconnectMinutes)
        return false;
    // From here on the bots stop passing for online players and take the fixed response times. The
    // flag also keeps the notice from being shown twice.
    Game().SetOnlineDisconnect(true);
    _Screens.ShowDisconnectNotice();
    return true;
}

Routine GameStore::OnNewRound() {
    // The phase stays EndRound during the ad, so another NextRoundEvent would pass the phase test;
    // the busy _NewRoundHandle is what turns it away.
    co_await AdBreaks::ShowInterstitialIfDue();
    ChangePhase(EGamePhase::NewRound);
    co_await Wait(kNewRoundLockout);
}

Routine GameStore::WaitUnpaused(float seconds) const {
    // Held apart from the store, so that the loop can tell when the store is gone before it reads
    // any member. It then simply counts the time down.
    const Lifetime store = Life();
    // Frames that are paused or under the wand take nothing off. With 0.5 seconds and frames of
    // 0.2, the third counted frame ends the wait; zero or less ends it without a frame.
    while (seconds > 0) {
        co_await NextFrame();
        // A screen that waits here may outlive its game.
        if (store.expired() || (!_GamePaused && Game().GamePhase() != EGamePhase::MagicWand))
            seconds -= Time().Delta();
    }
}

void GameStore::ChangePhase(EGamePhase phase) {
    // A direct change overrules a delayed one still waiting, which would otherwise set its older
    // phase later.
    _DelayedPhaseHandle.Stop();
    EmitChanges(ChangeGamePhaseEvent{phase});
}

Routine GameStore::ChangePhaseDelayed(EGamePhase phase, float delay) {
    co_await Wait(delay);
    ChangePhase(phase);
}

void GameStore::MakePlay(int playerID) {
    if (IsSeat(playerID) && _Game)
        _Agents[playerID - 1].RunTree(*_Game, false);
}

void GameStore::StopAgents() {
    for (BTAgent& agent : _Agents)
        agent.Stop();
}

void GameStore::OnDispatch(IFluxEvent event) {
    // An event that moves the phase ends here and is not passed on as itself; the observers get
    // the ChangeGamePhaseEvent instead.
    if (!_Game || ChangePhaseOn(event))
        return;
    const EGamePhase phase = _Game->GamePhase();
    // A bid or card that fails its check matches none of the branches below either, so it is
    // dropped.
    if (IsPassedOn(event)) {
        EmitChanges(event);
    } else if (const auto* pause = event.As<PauseGameEvent>()) {
        _GamePaused = pause->Pause;
        EmitChanges(event);
    } else if (const auto* setting = event.As<ChangeConfigSettingEvent>()) {
        if (setting->Setting != ESetting::CardSorting)
            return;
        // In whatever phase, so that the hand and the table's view of it never disagree.
        _Game->EditPlayer(HumanSeat).Hand.OrderByHighFirst(setting->On);
        EmitChanges(event);
    } else if (const auto* info = event.As<SetTeamInfoPosEvent>()) {
        if (info->TeamID == 1 || info->TeamID == 2)
            (info->TeamID == 1 ? _Team1InfoPos : _Team2InfoPos) = info->Position;
    } else if (const auto* click = event.As<PowerUpClickedEvent>()) {
        OnPowerUpClicked(*click);
    } else if (event.Is<HintClickedEvent>() && phase == EGamePhase::Play) {
        OnHintClicked();
    } else if (event.Is<RoundAnimCompletedEvent>() && phase == EGamePhase::EndRound) {
        OnRoundCompleted();
    }
}

// The phase machine. Each step is taken only from the phase it belongs to, so a late or repeated event does no harm.
bool GameStore::ChangePhaseOn(IFluxEvent event) {
    using enum EGamePhase;
    const EGamePhase phase = _Game->GamePhase();
    if (event.Is<RoundStartedEvent>() && (phase == Start || phase == NewRound))
        ChangePhase(PickDeck);
    else if (event.Is<CardsCreatedEvent>() && phase == PickDeck)
        ChangePhase(Deal);
    else if (const auto* dealt = event.As<CardDealFinishEvent>(); dealt && phase == Deal)
        _DelayedPhaseHandle.StartIfIdle(ChangePhaseDelayed(Bid, dealt->FirstRound ? kFirstBidDelay : kLaterBidDelay));
    else if (event.Is<BidsClosedEvent>() && phase == Bid)
        ChangePhase(Play);
    else if (event.Is<RoundClosedEvent>() && _Game->RoundFinished())
        ChangePhase(CloseRound);
    else if (event.Is<RoundCompleteEvent>() && phase == CloseRound)
        ChangePhase(EndRound);
    else if (event.Is<NextRoundEvent>() && phase == EndRound)
        _NewRoundHandle.StartIfIdle(OnNewRound());
    else
        return false;
    return true;
}

bool GameStore::IsPassedOn(IFluxEvent event) const {
    // Bids and cards are checked against the state of this moment, so one that comes late, twice
    // or from the wrong seat never reaches the game.
    if (const auto* bid = event.As<BidAnnouncedEvent>())
        return _Game->IsToBid(bid->PlayerID);
    if (const auto* played = event.As<CardPlayedEvent>())
        return _Game->IsToPlay(played->PlayerID) && _Game->IsLegalPlay(played->PlayerID, played->Card);
    return event.Is<CardDealStartEvent, StartPlayerTurnEvent, CardAddedToTrickEvent, SpadesBrokenEvent, TrumpingEvent,
                    TrickCollectedEvent, NilFailedEvent, PlayerTakingTooLongEvent, NilSuccessEvent,
                    RoundStatsCalculatedEvent, GameLoadedEvent, ShowHintCardEvent, MagicWandUsedEvent>();
}

void GameStore::OnThrowAccepted(const ThrowItemEvent& item) {
    EmitChanges(item);
}

void GameStore::OnHintClicked() {
    EmitChanges(HintClickedEvent{});
    // Only one kind of hint runs: the game answers the event above when the bots are rule-based,
    // and the human's agent is started here when they use trees.
    if (UsesBehaviourTrees())
        _Agents[HumanSeat - 1].RunTree(*_Game, true);
    PlaySound(Sfx::AnyHint);
}

// The wand is paid for here, where it takes effect, so that neither can happen without the other.
void GameStore::OnPowerUpClicked(const PowerUpClickedEvent& click) {
    // All refusals come before the payment. With one wand left the click goes through; with none
    // it ends here.
    if (click.PowerUp != EPowerUp::MagicWand || !_Game->CanUseMagicWand() || Tamsel::MagicWands().Value() <= 0)
        return;
    Tamsel::AddMagicWands(-1);
    Dispatcher::Dispatch(AddMagicWandsEvent{0});
    _Game->UsePowerUp(click.PowerUp, click.Delay);
    AnalyticsManager::LogEvent(AnalyticsEvent::MagicWandUsed);
}

void GameStore::OnRoundCompleted() {
    if (_Game->IsTiedAtWinScore())
        AnalyticsManager::LogEvent(AnalyticsEvent::UserCompletedTutorial);
    switch (_Game->Outcome()) {
    case EGameOutcome::Won:
        return EndGame(EGamePhase::GameWon, GameWon{});
    case EGameOutcome::Lost:
        return EndGame(EGamePhase::GameLost, GameLost{});
    case EGameOutcome::Undecided:
        // The results screen answers with a NextRoundEvent, which starts the next round from
        // EndRound.
        return _Screens.ShowRoundResults();
    }
}

void GameStore::EndGame(EGamePhase phase, IFluxEvent result) {
    // The phase goes first, so that IsOver() already holds for those who hear the result.
    ChangePhase(phase);
    Dispatcher::Dispatch(result);
    // IsPassedOn does not list the results, so the dispatch alone would not reach the observers;
    // the game counts its end-of-game goals on this one.
    EmitChanges(result);
}

} // namespace spades

// A game's life: its creation, its seats, and the way events reach the steps of a round.

#include "game/flow/game.h"

#include "app/records/tamsel.h"
#include "foundation/time/time_keeper.h"
#include "game/flow/game_store.h"
#include "game/model/serialized_game.h"
#include "game/reactions/reaction_manager.h"
#include "game/seeds/campaign_manager.h"
#include "platform/device.h"
#include "progression/goals/goals_manager.h"
#include "progression/levels/level_manager.h"
#include "rewards/avatars/avatar_manager.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

constexpr float kResumeDelay = 1;

// Above this level the player has a league profile, whose avatar the other "online" players see.
constexpr int kLastLevelWithoutProfile = 3;

int HumanAvatar(EGameMode mode) {
    const bool showsProfile =
        mode == EGameMode::Multiplayer && LevelManager::Instance().CurrentLvl() > kLastLevelWithoutProfile;
    // In a multiplayer game level 3 still gives the avatar manager's choice, and level 4 the
    // profile's avatar.
    return showsProfile ? Tamsel::AvatarId().Value() : AvatarManager::Instance().SvAvatarID();
}

int SvIDOf(const Avatar* avatar) {
    return avatar ? avatar->SvID : AvatarManager::Instance().DefaultSvAvatarId();
}

} // namespace

Game::Game(GameStore& store, const GameOptions& options)
    : GameState(options, World::Get<Device>().NewGuid()), _Store(store), _LoadTime(TimeKeeper::UtcNow()) {
    _Store.RegisterObserver(this);
    // Only a new game is counted here. The restoring constructor leaves the counter alone, so a
    // resumed game keeps the number that BeginRound derives its seeds from.
    Tamsel::Increment(Tamsel::GamesStarted());
}

// A trick that the snapshot caught complete counts for the goals now, unless it counted before the process ended.
Game::Game(GameStore& store, const SerializedGame& saved)
    : Game(store, saved.Restore([](const GameState& game) {
          GoalsManager::Instance().OnUpdateGoals(game, EGoalUpdateTrigger::OnTrickEnd);
      }),
           saved.TimeAtSerialization()) {}

Game::Game(GameStore& store, RestoredGame restored, DateTime savedAt)
    : GameState(std::move(restored.State)),
      _Store(store),
      _CurRemRoundData(std::move(restored.Report)),
      _LoadTime(savedAt) {
    _Store.RegisterObserver(this);
    // An ID of zero or less counts as missing, and each such seat gets a random avatar.
    for (int seat : AllSeats)
        if (GetPlayer(seat).AvatarID <= 0)
            EditPlayer(seat).AvatarID = SvIDOf(AvatarManager::Instance().GetRandomAvatar());
    RenewReactions();
    // A finished round is left to the store's LoadGame. If a bot is to act, it gets 1 second here
    // plus the usual 0.2 between turns, so about 1.2 seconds pass before it starts thinking.
    if (!RoundFinished() && CurrentPlayerId() != HumanSeat)
        _PlayRoutine.Replace(UpdateGame(kResumeDelay));
    LogUserProperties();
}

Game::~Game() = default;

void Game::Clear() {
    // Leaving the store comes first, so that no further event can start a routine after the stops
    // below.
    _Store.UnregisterObserver(this);
    if (_ReactionManager)
        _ReactionManager->Release();
    StopPlay();
    // BeginRound and CompleteRound are started with StartRoutine and sit in no slot, so StopPlay
    // does not reach them.
    StopAll();
}

void Game::StopPlay() {
    for (RoutineSlot* slot :
         {&_BidsRoutine, &_PlayRoutine, &_TrickRoutine, &_HintRoutine, &_PlayerTurnHandle, &_MagicWandHandle})
        slot->Stop();
    _AIController.Stop();
    _Store.StopAgents();
}

SerializedGame Game::Snapshot() const {
    // The time stored here becomes LoadTime when the game is restored, and the store measures the
    // player's absence from it.
    return {*this, _CurRemRoundData, TimeKeeper::UtcNow()};
}

bool Game::IsToBid(int seat) const {
    return GamePhase() == EGamePhase::Bid && seat == CurrentPlayerId() && !CurrentPlayer().Bid.IsMade();
}

bool Game::IsToPlay(int seat) const {
    // The store tests this before it passes a card on. HasPlayed turns away a second card from the
    // same seat, and the phase test refuses cards while a trick is being collected or the wand is
    // in use.
    return GamePhase() == EGamePhase::Play && seat == CurrentPlayerId() && !RoundFinished() &&
           !CurrentTrick().HasPlayed(seat);
}

void Game::Refresh(IFluxEvent event) {
    if (const auto* change = event.As<ChangeGamePhaseEvent>())
        OnPhase(change->Phase);
    else if (const auto* announced = event.As<BidAnnouncedEvent>())
        OnBidAnnounced(*announced);
    else if (event.Is<StartPlayerTurnEvent>())
        _PlayerTurnHandle.Replace(HandlePlayerTurn());
    else if (const auto* played = event.As<CardPlayedEvent>())
        OnCardPlayed(*played);
    else if (const auto* collected = event.As<TrickCollectedEvent>())
        OnTrickCollected(collected->PlayerID);
    else if (event.Is<HintClickedEvent>() && !UsesBehaviourTrees() && IsToPlay(HumanSeat))
        _HintRoutine.Replace(ShowHint());
    else if (const auto* item = event.As<ThrowItemEvent>())
        RecordThrow(item->SourcePlayerID, item->TargetPlayerID, item->Throwable, static_cast<float>(Time().Now()));
    else if (event.Is<GameWon, GameLost>())
        GoalsManager::Instance().OnUpdateGoals(*this, EGoalUpdateTrigger::OnGameEnd);
}

void Game::OnPhase(EGamePhase phase) {
    // The phase is set before its step runs, since the steps and the store's checks read it.
    // Phases without a case below are only recorded.
    SetGamePhase(phase);
    switch (phase) {
    case EGamePhase::Start:
        SetupGame();
        [[fallthrough]];
    case EGamePhase::NewRound:
        StartRoutine(BeginRound());
        break;
    case EGamePhase::Deal:
        Deal();
        break;
    case EGamePhase::Bid:
        _BidsRoutine.Replace(UpdateBids());
        break;
    case EGamePhase::Play:
        _PlayRoutine.Replace(BeginPlay());
        break;
    default:
        break;
    }
}

void Game::SetupGame() {
    EditPlayer(HumanSeat).AvatarID = HumanAvatar(GameMode());
    int seat = HumanSeat;
    // The human's seat is skipped by raising the number before each use, so the SeatCount - 1
    // avatars go to the seats that follow it.
    for (const Avatar* avatar : AvatarManager::Instance().GetRandomAvatars(SeatCount - 1))
        EditPlayer(++seat).AvatarID = SvIDOf(avatar);

    const WeeklyBossInfo& boss = _Store.WeeklyBossInfo();
    // Written for both opponents, true or false. The mark is saved with the seat, and SavedBoss
    // finds the boss by it after a restore.
    for (int opponent : {LeftSeat, RightSeat})
        EditPlayer(opponent).IsWeeklyBoss = boss.IsBossInGame && boss.BotBossId == opponent;
}

void Game::RenewReactions() {
    // The old manager is destroyed before the new one is built; assignment alone would build the
    // new one while the old still existed.
    _ReactionManager.reset();
    _ReactionManager = std::make_unique<ReactionManager>(*this, Tamsel::ShowReactions().Value());
}

// BeginRound calls this before it raises RoundsStarted, so the round about to start is not in that
// count yet.
void Game::LogUserProperties() const {
    const bool inCampaign =
        Tamsel::RoundsStarted().Value() == 1 ||
        CampaignManager::IsUserInCampaign(Tamsel::GamesStarted().Value(), static_cast<int>(Rounds().size()));
    AnalyticsManager::SetUserProperty("USER_CAMPAIGN_STATUS", inCampaign ? "ON" : "OFF");
    AnalyticsManager::SetUserProperty("USER_AI_VERSION", "v" + std::to_string(Tamsel::AI()->ai_version));
}

bool Game::Debug_EndRound() {
    // The comparison relies on the order of the phases in EGamePhase: those from Deal to
    // CollectingTrick count as a round in play.
    if (GamePhase() < EGamePhase::Deal || GamePhase() > EGamePhase::CollectingTrick || RoundFinished())
        return false;
    StopPlay();
    _Store.EmitChanges(HideCardsEvent{});
    CloseRound();
    return true;
}

void Game::Debug_EndGame(bool won) {
    // The outcome is forced after the round has been closed, and the store reads it once the end
    // of the round has been shown.
    if (Debug_EndRound())
        ForceOutcome(won);
}

EPersonalityType Game::Debug_GetBotPersonality(int botId) const {
    if (!_ReactionManager)
        throw Error("[Game] The bots have no personalities before the first round.");
    return _ReactionManager->Debug_GetBotPersonality(botId);
}

} // namespace spades

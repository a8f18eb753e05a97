// Starting, resuming and saving games.

#include "ads/ad_breaks.h"
#include "app/records/tamsel.h"
#include "app/store/spades_store.h"
#include "app/store/store_analytics.h"
#include "base/log.h"
#include "engine/scene.h"
#include "game/flow/game_store.h"
#include "progression/levels/level_manager.h"
#include "rewards/gifts/gifts_manager.h"
#include "services/notifications/firebase_manager.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

constexpr double kSettleSeconds = 2;
constexpr double kBetweenGamesSeconds = 1;
constexpr double kBeforeRatingSeconds = 0.2;

} // namespace

bool SpadesStore::OnGameEvent(IFluxEvent event) {
    if (const auto* start = event.As<StartNewGameEvent>()) {
        _StartGameHandle.StartIfIdle(LoadNewGame(start->Mode, start->Origin));
        EmitChanges(event);
        return true;
    }
    const Game* game = CurrentGame();
    if (!game)
        return false;
    if (const auto* played = event.As<CardPlayedEvent>()) {
        // A card out of turn is refused, and must not replace the save with a game in mid-deal.
        if (game->IsToPlay(played->PlayerID))
            SaveGame();
    } else if (event.Is<BidsClosedEvent>()) {
        StoreAnalytics::LogTeamBid(*game);
    } else if (event.Is<RoundClosedEvent>()) {
        ReportRoundToServer(game->CurRemRoundData());
    } else if (const auto* complete = event.As<RoundCompleteEvent>()) {
        OnRoundComplete(*game, complete->Won);
    } else if (event.Is<GameWon>()) {
        OnGameWon(*game);
    } else if (event.Is<GameLost>()) {
        OnGameLost(*game);
    } else {
        return false;
    }
    return true;
}

const Game* SpadesStore::CurrentGame() const {
    return _CurrentGStore && _CurrentGStore->HasGame() ? &_CurrentGStore->Game() : nullptr;
}

void SpadesStore::OnBoostrapSuccess() {
    _LoadHandle.StartIfIdle(LoadSpades());
}

Routine SpadesStore::LoadSpades() {
    Log::Info("[SpadesStore] LoadSpades");
    Scene().Unload("Bootstrap");
    UIManager::Instance().Load();
    // A push message that opened the game asks for nothing but that.
    if (FirebaseManager* messaging = FirebaseManager::Existing())
        messaging->OpenAppParams.reset();

    if (_GameData.Game() && _GameData.Game()->CanResume())
        _StartGameHandle.StartIfIdle(LoadCurrentGame());
    else if (Tamsel::SessionCount().Value() > 1)
        _StartGameHandle.StartIfIdle(LoadNewGame(Tamsel::LastGameModeType(), EGameOrigin::ColdStart));
    else
        EmitPush(Tamsel::IsAdjustCampaign().Value() ? ScreenIDs::WelcomeAdjustScreen : ScreenIDs::WelcomeScreen,
                 Layers::Welcome);
    co_await WaitWhile([this] { return IsStartingGame(); });
    co_await WaitUntil([this] { return _CurrentGStore && _CurrentGStore->IsReady(); });
    co_await GreetPlayer();
}

// What waits for the first table of the run.
Routine SpadesStore::GreetPlayer() {
    StoreAnalytics::LogThemeAfterOffer();
    StartRoutine(AdBreaks::KeepBannerUp());
    if (const std::optional<Gift> gift = GiftsManager::Instance().GetAvailableGift()) {
        GiveGift(*gift);
        co_await WaitUntil([this] { return TopScreen() && TopScreen()->Id() == ScreenIDs::Game; });
    }
    co_await Wait(kSettleSeconds);
    StoreAnalytics::LogConnectionStatus();
    OfferCampaignWheel();
}

Routine SpadesStore::LoadCurrentGame() {
    co_await NextFrame();
    GameStore& store = GameStore::Create(_GameScreens);
    _CurrentGStore = store;
    store.Load(*_GameData.Game());
    store.StartGame();
    EmitPush(ScreenIDs::Game, Layers::Game);
    StoreAnalytics::LogGameMode(store.Game().GameMode());
    EmitChanges(GameStoreCreatedEvent{&store});
}

Routine SpadesStore::LoadNewGame(EGameMode mode, EGameOrigin origin) {
    UILeaguesPayload.reset();
    LeaveCurrentGame();
    if (origin == EGameOrigin::Normal)
        co_await AnnounceWeeklyChallenge();

    GameStore& store = GameStore::Create(_GameScreens);
    _CurrentGStore = store;
    store.Load(mode);
    // From here on a restart deals a game of this mode, so an entry fee has bought what it was paid for.
    Tamsel::SetLastGameModeType(mode);
    Tamsel::SaveThisFrame();
    _GameData.TakeEntryFee();
    if (origin != EGameOrigin::ColdStart)
        co_await PauseBetweenGames(origin);

    store.StartGame();
    StoreAnalytics::LogGameStarted(mode);
    EmitChanges(GameStoreCreatedEvent{&store});
    EmitPush(ScreenIDs::Game, Layers::Game);
    co_await WaitWhile([this] { return CurrentGame() && CurrentGame()->GamePhase() < EGamePhase::Bid; });
}

void SpadesStore::LeaveCurrentGame() {
    const Game* game = CurrentGame();
    if (!game)
        return;
    if (!game->IsOver()) {
        _StatsData.AddRecord(*game);
        // It has been counted. Resumed after a restart, it would be counted again.
        ClearSavedGame();
    }
    EmitPopTo(ScreenIDs::Game);
    std::exchange(_CurrentGStore, nullptr)->ClearStore();
    EmitChanges(GameLeftEvent{});
}

Routine SpadesStore::AnnounceWeeklyChallenge() {
    if (LevelManager::Instance().CurrentLvl() < Tamsel::WeeklyBoss()->popup_lvl_show ||
        Tamsel::WeeklyPromoSeen().Value() || Tamsel::WeeklyBossState()->IsActive)
        co_return;
    EmitPush(ScreenIDs::WeeklyPromoScreen, Layers::OfTemplate);
    co_await WaitUntil(
        [] { return Tamsel::WeeklyPromoSeen().Value() || IsScreenClosed(ScreenIDs::WeeklyPromoScreen); });
}

Routine SpadesStore::PauseBetweenGames(EGameOrigin origin) {
    if (origin == EGameOrigin::Normal)
        co_await AdBreaks::ShowInterstitialIfDue();
    co_await Wait(kBetweenGamesSeconds);
    if (Tamsel::CanShowAppRater()) {
        co_await Wait(kBeforeRatingSeconds);
        EmitPush(ScreenIDs::RateUs, Layers::RateUs);
        co_await WaitUntilClosed(ScreenIDs::RateUs);
    }
    co_await NextFrame();
}

void SpadesStore::SaveGame() {
    _SaveGameHandle.StartIfIdle(DoSaveGame());
}

// This store hears of a card before the game does. By the end of the frame the game has caught up, and that is also
// when a round's reward is written, so a restart finds both or neither.
Routine SpadesStore::DoSaveGame() {
    co_await EndOfFrame();
    FlushSavedGame();
}

void SpadesStore::FlushSavedGame() {
    if (!_SaveGameHandle.IsRunning())
        return;
    _SaveGameHandle.Stop();
    if (!CurrentGame())
        return;
    // An older save is worth more than one that cannot be loaded.
    if (SerializedGame snapshot = CurrentGame()->Snapshot(); snapshot.Valid())
        _GameData.SetGame(std::move(snapshot));
}

void SpadesStore::ClearSavedGame() {
    _SaveGameHandle.Stop();
    _GameData.SetGame(std::nullopt);
}

} // namespace spades

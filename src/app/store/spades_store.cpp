// The app store's life, and the way events reach its subjects.

#include "app/store/spades_store.h"

#include "ads/ad_breaks.h"
#include "app/records/tamsel.h"
#include "app/store/store_analytics.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/time/time_keeper.h"
#include "game/flow/game_store.h"
#include "platform/device.h"
#include "progression/goals/goals_manager.h"
#include "rewards/wheel/fortune_wheel_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

constexpr double kBatteryCheckSeconds = 1;
constexpr float kLowBattery = 0.3f;
constexpr int kFullFrameRate = 60;
constexpr int kSavingFrameRate = 30;

// The limit itself is still allowed: exactly 120 seconds away does not disconnect, because
// OnReturn tests for more than this. The session limit below is inclusive, so exactly 60 minutes
// does count as a new session.
constexpr TimeSpan kDisconnectAfter{120 * TimeSpan::TicksPerSecond};
constexpr TimeSpan kNewSessionAfter{60 * TimeSpan::TicksPerMinute};

// Initialize must follow loading, since it repairs what was read: StatsData gains its missing
// modes, and GameData drops a game saved under another version.
template <class File>
File LoadFile(const char* failure) {
    File file = File::LoadOrReset(File::kFileName, AnalyticsManager::FailureReporter(failure));
    file.Initialize();
    return file;
}

void ChangeSetting(ESetting setting, bool on) {
    switch (setting) {
    case ESetting::Sounds:
        return Tamsel::ToggleSounds(on);
    case ESetting::MercyRule:
        return Tamsel::ToggleMercyRule(on);
    case ESetting::BidSuggestions:
        return Tamsel::ToggleBigSuggestion(on);
    case ESetting::WinningScore:
        Tamsel::ToggleWinScoreHigh(on);
        // The missions are updated after the new winning score has been set, so they can be worked
        // out from it.
        return GoalsManager::Instance().UpdateScoreMissions();
    case ESetting::SandbagPenalty:
        return Tamsel::ToggleSandbagPenalty(on);
    case ESetting::ShowReactions:
        return Tamsel::ToggleShowReactions(on);
    case ESetting::CardSorting:
        return Tamsel::ToggleCardSortHigh(on);
    case ESetting::IndividualBids:
        return Tamsel::ToggleIndividualBids(on);
    case ESetting::RightHand:
        return Tamsel::ToggleRightHand(on);
    }
}

// An event that no handler claims and that is not listed here goes no further than this store. Add
// a new event here if screens must hear it.
bool IsNewsForScreens(IFluxEvent event) {
    return IsNavigationEvent(event) || event.Is<ShowAvatarIconEvent, ShowPlayerEmojiEvent, GoalSCollectedEvent,
                                                GoalsUpdatedEvent, RemoteConfigUpdatedEvent, UserInfoChangedEvent>();
}

} // namespace

void SpadesStore::Initialize() {
    BaseSceneStore::Initialize();
    _StatsData = LoadFile<spades::StatsData>("[SpadesStore] Failed to load stats data: {0} -> {1}");
    _GameData = LoadFile<GameData>("[SpadesStore] Failed to load current game data: {0} -> {1}");
    // Debts left by the last run are settled once the saved-game file is loaded, as that is where
    // they are kept.
    PayOwedXP();
    // TakeEntryFee clears the debt and saves the file before returning the amount. A held fee of
    // 100 is thus given back once, and the next start finds 0 and skips the branch.
    if (const int fee = _GameData.TakeEntryFee())
        Tamsel::AddDiamonds(fee);
    LocalizationManager::Instance().ChangeLanguage(Tamsel::LanguageCode().Value());
    StoreAnalytics::CountImpressions(*this);
    StartRoutine(MonitorBattery());
}

// The handlers are tried in order and the first to claim the event ends the search. A claimed
// event reaches observers only if its handler emits it. With no current game, OnGameEvent declines
// everything but StartNewGameEvent, so the later handlers still get their turn.
void SpadesStore::OnDispatch(IFluxEvent event) {
    if (OnGameEvent(event) || OnPlayerEvent(event) || OnTradeEvent(event))
        return;
    if (const auto* icon = event.As<SetAvatarIconPositionEvent>())
        _AvatarIconPos = icon->Position;
    else if (IsNewsForScreens(event))
        EmitChanges(event);
}

// Returning true means the event was recognized, not that anything changed or was passed on.
// Language and rating changes, for example, are recorded without being emitted here.
bool SpadesStore::OnPlayerEvent(IFluxEvent event) {
    if (const auto* change = event.As<ChangeConfigSettingEvent>()) {
        ChangeSetting(change->Setting, change->On);
        EmitChanges(event);
    } else if (const auto* language = event.As<ChangeLanguageEvent>()) {
        Tamsel::SetLanguageCode(language->IsoCode);
    } else if (const auto* rating = event.As<UserRatedAppEvent>()) {
        Tamsel::SetRateStars(rating->Stars);
    } else if (event.Is<ChangeUserNameEvent>()) {
        AnalyticsManager::LogEvent(AnalyticsEvent::ChangedUserName);
        EmitChanges(event);
    } else if (const auto* country = event.As<ChangeUserCountryEvent>()) {
        // Choosing the country already stored is swallowed: nothing is emitted, yet the event
        // still counts as handled.
        if (country->CountryCode != Tamsel::CountryCode().Value())
            EmitChanges(event);
    } else {
        return false;
    }
    return true;
}

AUIScreen* SpadesStore::TopScreen() const {
    return UIManager::HasInstance() ? UIManager::Instance().GetTopScreen() : nullptr;
}

void SpadesStore::EmitPush(ScreenID id, int layer, std::any payload) {
    EmitChanges(PushScreenEvent{.ScreenID = id, .Payload = std::move(payload), .Layer = layer});
}

void SpadesStore::EmitPopTo(ScreenID id) {
    EmitChanges(PopScreenToEvent{.ScreenID = id, .Include = false});
}

Routine SpadesStore::MonitorBattery() {
    for (;;) {
        // The frame rate shows only in frames that run, so the level is read in those alone, a second apart: a
        // window asleep while the player thinks is not woken for it, and its first frame awake reads it again.
        co_await Poll(kBatteryCheckSeconds);
        // The rate is set afresh at every reading, so it recovers after charging: a level of 0.25
        // gives 30 frames, and 0.5 gives 60 again.
        Time().SetTargetFrameRate(World::Get<Device>().BatteryLevel() <= kLowBattery ? kSavingFrameRate
                                                                                     : kFullFrameRate);
    }
}

void SpadesStore::OnApplicationPause(bool paused) {
    if (!paused)
        return OnReturn();
    // OnReturn measures the absence from this moment. The flush writes a save still waiting for
    // the end of the frame, since a paused app may be ended before that comes.
    _LastPause = TimeKeeper::UtcNow();
    FlushSavedGame();
}

void SpadesStore::OnApplicationQuit() {
    // The pending save is written before the base class handles the quit, while the current game
    // can still be read.
    FlushSavedGame();
    BaseSceneStore::OnApplicationQuit();
}

// Time away decides what happens in an online game in play: after 90 seconds the wheel may be
// offered, while after 3 minutes the game store is first asked to disconnect. After 60 minutes a
// new session is counted as well, whatever the game.
void SpadesStore::OnReturn() {
    const TimeSpan away = TimeKeeper::UtcNow() - _LastPause;
    const Game* game = CurrentGame();
    if (game && game->GamePhase() == EGamePhase::Play && game->GameMode() == EGameMode::Multiplayer) {
        // DisconnectIfAwaySince is called only past the limit, and its answer matters: when it
        // declines, the player is treated as still connected.
        const bool disconnected = away > kDisconnectAfter && _CurrentGStore->DisconnectIfAwaySince(_LastPause);
        if (!disconnected)
            OfferCampaignWheel();
    }
    // The session count and the check for a return advert come after this test, because the app
    // can be resumed before start-up has initialized Tamsel.
    if (!Tamsel::Initialized())
        return;
    if (away >= kNewSessionAfter) {
        Tamsel::Increment(Tamsel::SessionCount());
        Tamsel::SaveThisFrame();
    }
    StartRoutine(AdBreaks::ShowReturnAdIfDue(away));
}

void SpadesStore::OfferCampaignWheel() {
    if (Tamsel::CanShowAdjustWheelPromoScreen(FortuneWheelManager::Instance().IsTodayCompleted()))
        EmitPush(ScreenIDs::AdjustPromoScreen, Layers::SettingsPage);
}

} // namespace spades

/*
 * Turns start-up into three fixed tables of steps, each row holding a splash position, a failure
 * message and a plain function to run. Fetching a table runs none of its steps; that happens when
 * the caller invokes Run. The order carries dependencies: AnalyticsManager comes up first in the
 * second table, then Tamsel, and only after them the managers, because StartBackend and
 * StartAttribution use Tamsel and the country callback reports through AnalyticsManager.
 */
#include "app/startup/startup_steps.h"

#include "ads/ads_startup.h"
#include "app/records/tamsel.h"
#include "app/records/tamsel_migration_handler.h"
#include "app/store/spades_store.h"
#include "base/log.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/device/native_tools.h"
#include "foundation/localization/localization_manager.h"
#include "game/flow/game.h"
#include "platform/backend/internet_checker.h"
#include "platform/device.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/weekly_store.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/countries/country_database.h"
#include "rewards/gifts/gifts_manager.h"
#include "rewards/themes/themes_manager.h"
#include "rewards/wheel/fortune_wheel_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"
#include "services/backend/game_services_tracker.h"
#include "services/notifications/firebase_manager.h"
#include "services/notifications/mobile_notifications_console.h"
#include "services/notifications/push_notifications_manager.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

// The kind of start is chosen at compile time, so each instantiation is a plain void function that
// fits StartupStep::Run. SceneStore is tested first: a class that is also an IInitializableManager
// is added to a new node and Init is not called from here.
template <class Manager>
void InstantiateSingleton() {
    if constexpr (std::is_base_of_v<SceneStore, Manager>)
        Node::Create("Store").Add<Manager>();
    else if constexpr (std::is_base_of_v<IInitializableManager, Manager>)
        Manager::Instance().Init();
    else
        Manager::Instance();
}

// The name ends the message, so "AudioManager" is reported as "[Bootstrap] Instantiate failed
// AudioManager". AlwaysProgresses keeps its default of false.
StartupStep Instantiating(float progress, const std::string& name, void (*run)()) {
    return {progress, "[Bootstrap] Instantiate failed " + name, run};
}

// Here the name sits inside the message, as in "[Bootstrap] Tamsel initialization failed". Pass
// nullopt for a step that has no position of its own on the bar.
StartupStep Initializing(std::optional<float> progress, const std::string& name, void (*run)(),
                         bool alwaysProgresses = false) {
    return {progress, "[Bootstrap] " + name + " initialization failed", run, alwaysProgresses};
}

// These calls share one step, so if Initialize throws, neither the session nor the migration is
// attempted. Both come after it because they work on records it has set up.
void StartRecords() {
    Tamsel::Initialize(true);
    Tamsel::StartSession();
    TamselMigrationHandler::TryMigrate();
}

// Stores the answer only when CountryDatabase knows the code; otherwise the stored code stays as
// it is. Malformed JSON ends in the catch below and is reported there, so it does not reach
// whoever invoked the callback.
void OnNetCountryFetched(const ServiceRequest& request) {
    try {
        const std::string& body = request.ResponseBody;
        // An empty body skips the parser, and is then judged by the same HasCountry check as a
        // parsed answer.
        const std::string country = body.empty() ? "" : FromJson<NetCountryResponse>(body).country;
        // Whatever else it says is stored and chooses the adverts' floors. The line does not quote it: it may be of
        // any size.
        if (!CountryDatabase::HasCountry(country))
            return Log::Error("[Bootstrap] Invalid response from country service");
        Tamsel::NetCountryCode().Set(country);
        Tamsel::ScheduleSave();
    } catch (const std::exception& error) {
        AnalyticsManager::LogException(Error("[Bootstrap] Failed to Fetch Country", error));
    }
}

// The tracker is initialized before GetService is called on it. A stored code that is already
// known means no request at all.
void StartBackend() {
    const AppSettings& app = World::Get<Device>().Settings().App;
    GameServicesTracker::Initialize(NativeTools::GetLanguageCode(), NativeTools::GetUDIDCode(), app.Id,
                                    Device::AppVersion(), app.DynamicLink);
    // A code that names no country, as an earlier version kept whatever the service said, is asked for again.
    if (!CountryDatabase::HasCountry(Tamsel::NetCountryCode().Value())) {
        // The unusable code is dropped before the request goes out, so it is not read while the
        // answer is pending or if none arrives.
        Tamsel::NetCountryCode().Set("");
        GameServicesTracker::GetService(Requests::GetCountryService(), OnNetCountryFetched);
    }
}

// The callback is passed to Initialize itself, so it is in place before any attribution can be
// reported. It records the campaign first and then logs the session event.
void StartAttribution() {
    const auto onAttribution = [](const std::string& network, const std::string& campaign) {
        Tamsel::SetAdjustCampaign(network, campaign);
        AdjustManager::LogEvent(AdjustEventEnum::Session_Start);
    };
    AdjustManager::Initialize(onAttribution, false, "AdjustData");
}

void StartNotifications() {
    PushNotificationsManager& notifications = PushNotificationsManager::Instance();
    // Init hands back a routine that is started, not awaited, because a step is an ordinary
    // function and cannot wait for it.
    notifications.StartRoutine(notifications.Init(true));
    MobileNotificationsConsole::Instance().RunningGame = []() -> const GameState* {
        // The console may ask when there is no store, so existence is checked before Instance is
        // used. Null therefore means either no store or no current game. The hook is set before
        // InstantiateSingleton so that any initialization there can already use it.
        return SpadesStore::InstanceExists() ? SpadesStore::Instance()->CurrentGame() : nullptr;
    };
    InstantiateSingleton<MobileNotificationsConsole>();
}

} // namespace

std::span<const StartupStep> StartupSteps::Foundations() {
    // A function-local static is built on the first call and lives until the program ends, which
    // keeps the returned span valid. The other two tables rely on the same rule.
    static const StartupStep steps[] = {
        Instantiating(0.05f, "AssetBundleManager", InstantiateSingleton<AssetBundleManager>),
        Instantiating(0.1f, "[InternetChecker]", InternetChecker::Start),
        Instantiating(0.15f, "LocalizationManager", InstantiateSingleton<LocalizationManager>),
        Instantiating(0.2f, "FirebaseManager", InstantiateSingleton<FirebaseManager>),
    };
    return steps;
}

std::span<const StartupStep> StartupSteps::Records() {
    static const StartupStep steps[] = {
        Initializing(0.225f, "Analytics", AnalyticsManager::Initialize),
        Initializing(0.25f, "Tamsel", StartRecords, /*alwaysProgresses=*/true),
    };
    return steps;
}

// GameServicesTracker has no position, so the bar's next mark after Tamsel's 0.25 is Amazon's
// 0.275. When adding a row, keep the positions rising and place it after whatever it uses.
std::span<const StartupStep> StartupSteps::Managers() {
    static const StartupStep steps[] = {
        Initializing(std::nullopt, "GameServicesTracker", StartBackend),
        Initializing(0.275f, "Amazon", AdsStartup::StartAmazon),
        Initializing(0.3f, "Pubmatic", AdsStartup::StartPubMatic),
        Initializing(0.35f, "Adjust", StartAttribution),
        Initializing(0.4f, "Ads", AdsStartup::StartAds),
        Instantiating(0.45f, "AudioManager", InstantiateSingleton<AudioManager>),
        Initializing(0.5f, "LevelManager", LevelManager::Initialize),
        Instantiating(0.55f, "SpadesStore", InstantiateSingleton<SpadesStore>),
        Instantiating(0.6f, "WeeklyStore", InstantiateSingleton<WeeklyStore>),
        Instantiating(0.65f, "FortuneWheelManager", InstantiateSingleton<FortuneWheelManager>),
        Instantiating(0.7f, "AvatarManager", InstantiateSingleton<AvatarManager>),
        Instantiating(0.75f, "MobileNotificationsConsole", StartNotifications),
        Instantiating(0.8f, "LeaguesManager", InstantiateSingleton<LeaguesManager>),
        Instantiating(0.85f, "ThemesManager", InstantiateSingleton<ThemesManager>),
        Instantiating(0.9f, "GiftsManager", InstantiateSingleton<GiftsManager>),
    };
    return steps;
}

} // namespace spades

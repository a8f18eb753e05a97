/*
 * Turns advert callbacks, sessions and game results into analytics events, user properties and
 * counters kept by Tamsel. CountImpressions connects the advert callbacks to an owner, while the
 * other functions log at the moment they are called. Several of them read Tamsel's counters to
 * decide whether to log, so the store has to update those counters first. Events that differ by
 * game mode pass through LogByMode.
 */
#include "app/store/store_analytics.h"

#include "ads/ads_manager.h"
#include "app/records/tamsel.h"
#include "game/rules/game_state.h"
#include "game/seeds/campaign_manager.h"
#include "platform/backend/internet_checker.h"
#include "rewards/themes/themes_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"

namespace spades::StoreAnalytics {
namespace {

using AnalyticsManager::LogEvent;

// Any mode other than Relaxed and Competitive is logged as online.
void LogByMode(EGameMode mode, AnalyticsEvent relaxed, AnalyticsEvent competitive, AnalyticsEvent online) {
    LogEvent(mode == EGameMode::Relaxed ? relaxed : mode == EGameMode::Competitive ? competitive : online);
}

std::string_view NameOf(InternetStatus status) {
    if (status == InternetStatus::Offline)
        return "OFFLINE";
    // A connection that is neither offline nor verified is reported as unknown rather than online.
    return status == InternetStatus::NetVerified ? "ONLINE" : "UNKNOWN";
}

// Wraps a plain counting function in a callback that runs it only on the Showing state, so the
// other states an advert passes through are not counted. It fits any state type that has a Showing
// value.
template <class State>
std::function<void(State)> WhenShown(void (*count)()) {
    return [count](State state) {
        if (state == State::Showing)
            count();
    };
}

void ReportRevenue(const UserLVTChangedData& paid) {
    AnalyticsManager::SetUserProperty("LVT", TextOf(paid.LVT));
    AnalyticsManager::LogLVTFirebase(paid.ammount, paid.currency, paid.precisionInt, paid.adUnit, paid.network);
    AdjustManager::LogRevenue(paid.ammount, paid.currency, "admob_sdk");
}

} // namespace

void CountImpressions(const Owner& owner) {
    AdsManager& ads = AdsManager::Instance();
    ads.OnUserLVTChanged.Connect(owner, ReportRevenue);
    ads.RegisterBannerCallback(owner, WhenShown<BannerState>(Tamsel::IncrementWatchedBanners));
    ads.RegisterInterstitialCallback(owner, WhenShown<InterstitialState>(Tamsel::IncrementWatchedInts));
    ads.RegisterRewardedCallback(owner, WhenShown<RewardedState>(Tamsel::IncrementWatchedRewards));
}

void LogConnectionStatus() {
    AnalyticsManager::SetUserProperty("USER_CONNECTION_STATUS", NameOf(InternetChecker::Status()));
}

void LogThemeAfterOffer() {
    // The session number must match exactly: with a setting of 3, sessions 2 and 4 log nothing.
    if (Tamsel::ReceivedOffer().Value() && Tamsel::SessionCount().Value() == Tamsel::Gifts()->session_to_report_theme)
        LogEvent(AnalyticsEvent::UserThemeBGAfterReceivedOffer,
                 {{AnalyticsParam::ID, ThemesManager::Instance().BackgroundThemeID()}});
}

void LogGameMode(EGameMode mode) {
    AnalyticsManager::SetUserProperty("USER_GAME_MODE", ToString(mode));
}

void LogGameStarted(EGameMode mode) {
    LogByMode(mode, AnalyticsEvent::StartGame_Relaxed, AnalyticsEvent::StartGame_Competitive,
              AnalyticsEvent::StartGame_Online);
    LogGameMode(mode);
    LogEvent(AnalyticsEvent::StartNewGame);
}

void LogTeamBid(const GameState& game) {
    if (CampaignManager::IsUserInCampaign(Tamsel::GamesPlayed(), Tamsel::RoundsPlayed()))
        LogEvent(AnalyticsEvent::TotalTeamBid,
                 {{AnalyticsParam::VALUE, game.Team1().Bids()}, {AnalyticsParam::ID, game.Seed()}});
}

void LogGameWon(const GameState& game) {
    LogEvent(AnalyticsEvent::GameWon);
    LogByMode(game.GameMode(), AnalyticsEvent::GameWon_Relaxed, AnalyticsEvent::GameWon_Competitive,
              AnalyticsEvent::GameWon_Online);
    LogEvent(AnalyticsEvent::FinishedGame);
    // The count must already include this win. Were it logged before counting, the first win would
    // show 0 and the second would be reported as the first.
    if (Tamsel::GamesWon().Value() == 1)
        LogEvent(AnalyticsEvent::WonFirstGame);
}

void LogGameLost(const GameState& game) {
    // The first game is recognised by its seed here, not by a counter as for the first win.
    if (CampaignManager::IsFirstGameSeed(game.Seed()))
        LogEvent(AnalyticsEvent::LostFirstGame);
    LogEvent(AnalyticsEvent::FinishedGame);
    LogEvent(AnalyticsEvent::GameLost);
    LogByMode(game.GameMode(), AnalyticsEvent::GameLost_Relaxed, AnalyticsEvent::GameLost_Competitive,
              AnalyticsEvent::GameLost_Online);
}

} // namespace spades::StoreAnalytics

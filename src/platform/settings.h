#pragma once

#include "base/record.h"

#include <string>

// Everything that whoever ships or tests the game may set, with its default. docs/settings.md describes each value.
namespace spades {

struct AppSettings {
    std::string Id = "Spades";
    std::string WebHost = "https://www.spades.example";
    std::string ContactAddress = "support@spades.example";
    std::string StorePage = "https://store.example/apps/spades";
    std::string DynamicLink = "https://link.spades.example";
    std::string DeveloperAccessCode = "*31907#";
    SPADES_RECORD(Id, WebHost, ContactAddress, StorePage, DynamicLink, DeveloperAccessCode)
};

struct DeviceSettings {
    // Empty means the country that goes with the device's language.
    std::string Country;
    // Absent means the machine's own battery.
    std::optional<int> BatteryPercent;
    int OsLevel = 0;
    SPADES_RECORD(Country, BatteryPercent, OsLevel)
};

// The address of a real server, or else how the embedded one behaves.
struct BackendSettings {
    std::string Url;
    bool Offline = false;
    int DelayMs = 0;
    // 0 answers properly; any other value is the status of every answer.
    int FailWithStatus = 0;
    SPADES_RECORD(Url, Offline, DelayMs, FailWithStatus)
};

struct RemoteConfigSettings {
    int DelayMs = 0;
    bool Fails = false;
    SPADES_RECORD(DelayMs, Fails)
};

struct AnalyticsSettings {
    int MaxLogKilobytes = 512;
    bool Fails = false;
    SPADES_RECORD(MaxLogKilobytes, Fails)
};

struct AttributionSettings {
    std::string AppToken = "spades-attribution";
    // Empty means that the player came without a campaign.
    std::string Campaign;
    int DelayMs = 0;
    bool Fails = false;
    SPADES_RECORD(AppToken, Campaign, DelayMs, Fails)
};

struct MessagingSettings {
    bool Unavailable = false;
    bool NotificationsPermitted = true;
    SPADES_RECORD(Unavailable, NotificationsPermitted)
};

struct AdSettings {
    std::string BannerUnitId = "spades/banner";
    std::string InterstitialUnitId = "spades/interstitial";
    std::string RewardedUnitId = "spades/rewarded";
    std::string AppOpenUnitId = "spades/app-open";
    bool Fill = true;
    bool FailToShow = false;
    int LoadDelayMs = 400;
    // Dollars per thousand impressions. A request whose floor is higher gets no fill.
    double MarketPrice = 5;
    int BannerRefreshSeconds = 30;
    // When above zero, a rewarded advert watched to the end reports its reward this long after it closes, rather
    // than just before.
    int RewardAfterCloseMs = 0;
    SPADES_RECORD(BannerUnitId, InterstitialUnitId, RewardedUnitId, AppOpenUnitId, Fill, FailToShow, LoadDelayMs,
                  MarketPrice, BannerRefreshSeconds, RewardAfterCloseMs)
};

struct ConsentSettings {
    bool Required = false;
    bool Fails = false;
    SPADES_RECORD(Required, Fails)
};

struct HeaderBiddingSettings {
    std::string AmazonAppId = "spades-app";
    std::string AmazonBannerSlotId = "spades-banner";
    std::string AmazonPremiumBannerSlotId = "spades-banner-premium";
    std::string AmazonInterstitialSlotId = "spades-interstitial";
    bool FailToStart = false;
    SPADES_RECORD(AmazonAppId, AmazonBannerSlotId, AmazonPremiumBannerSlotId, AmazonInterstitialSlotId, FailToStart)
};

struct SyncServerSettings {
    std::string BindAddress = "0.0.0.0";
    int Port = 8081;
    std::string AnnounceAddress = "255.255.255.255";
    int AnnouncePort = 8888;
    SPADES_RECORD(BindAddress, Port, AnnounceAddress, AnnouncePort)
};

struct Settings {
    AppSettings App;
    DeviceSettings Device;
    BackendSettings Backend;
    RemoteConfigSettings RemoteConfig;
    AnalyticsSettings Analytics;
    AttributionSettings Attribution;
    MessagingSettings Messaging;
    AdSettings Ads;
    ConsentSettings Consent;
    HeaderBiddingSettings HeaderBidding;
    SyncServerSettings SyncServer;
    SPADES_RECORD(App, Device, Backend, RemoteConfig, Analytics, Attribution, Messaging, Ads, Consent, HeaderBidding,
                  SyncServer)
};

inline constexpr std::string_view SettingsFileName = "settings.json";

// The defaults, overridden by the JSON text. Throws a UsageError naming a setting that is unknown, of the wrong type
// or out of range.
Settings ParseSettings(std::string_view text);

// The same from the settings file of the data folder, which need not exist.
Settings LoadSettings(const std::string& dataFolder);

} // namespace spades

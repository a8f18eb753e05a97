#pragma once

#include "app/records/base_record.h"
#include "app/records/record_list.h"
#include "game/rules/game_options.h"

#include <functional>

namespace spades {
class Owner;
}

// The record store: everything that lasts about the player, and everything that is configured remotely, together with
// the rules that are built on those values. Each record of record_list.h has a function of its name:
//
//     if (Tamsel::Diamonds().Value() >= Tamsel::GameEconomy()->coins_online_cost)
//         Tamsel::WatchedNil().Set(true);
//     Tamsel::WeeklyData().Edit().CurrentProgress += 1;
//
// Changing a record saves nothing: ask for SaveThisFrame, ScheduleSave or Save afterwards, or change it through one of
// the functions below that say they save. Until Initialize the records hold their defaults and nothing is written.
namespace spades::Tamsel {

#define SPADES_DECLARE_RECORD(Type, Name, ...) BaseAppRecord<Type>& Name();
SPADES_LOCAL_RECORDS(SPADES_DECLARE_RECORD)
SPADES_REMOTE_RECORDS(SPADES_DECLARE_RECORD)
#undef SPADES_DECLARE_RECORD

const std::vector<BaseRecord*>& GetLocalRecords();
const std::vector<BaseRecord*>& GetRemoteRecords();

int GamesPlayed();
int RoundsPlayed();
EGameMode LastGameModeType();
void SetLastGameModeType(EGameMode mode);
ELeagueType LeagueTier();
void SetLeagueTier(ELeagueType tier);

// Loading and saving. Whatever is unsaved is also written when the application pauses or quits.
void Initialize(bool autoRemoteFetch);
bool Initialized();
// Writes now. False when a write failed or the store is not initialised.
bool Save();
// One write at the end of this frame, for what a player must not lose.
void SaveThisFrame();
// One write half a minute from the first request.
void ScheduleSave();

// Remote configuration.
void FetchRemoteData();
// Fetches again when the last fetch is twelve hours old.
void OnApplicationResume();
bool RemoteConfigProcessed();
bool UpdateSuccess();
// The action runs after every refresh, for as long as its owner lives. The answer is its id.
int RegisterAction(const Owner& owner, std::function<void()> action);
void UnRegisterAction(int id);

// The session and the player's origin.
void StartSession();
// Stores the nearest language that the game speaks.
void SetValidLanguageCode(std::string_view code);
// The same, and then saves and switches to it.
void SetLanguageCode(std::string_view code);
void SetAdjustCampaign(std::string_view network, std::string_view campaign);
bool ValidateAdjustCampaign();
void OnAfterRemoteProcessed();

// Balances and results, all saved in the frame in which they change. A balance stays between 0 and the largest int.
void AddDiamonds(int amount);
void AddMagicWands(int amount);
void IncrementRounds(bool won);
void IncrementGames(bool won);
void SetRateStars(int stars);

// Other counters. Increment adds one to any of them without overflowing.
void Increment(BaseAppRecord<int>& counter);
// For what must outlive a kill soon after, such as a once-only explanation having been seen: the change is saved in
// the frame in which it is made.
void IncrementAndSave(BaseAppRecord<int>& counter);
void SetAndSave(BaseAppRecord<bool>& mark, bool value = true);
// The adverts seen, each saved in the frame in which it is counted.
void IncrementWatchedBanners();
void IncrementWatchedInts();
void IncrementWatchedRewards();

// Settings, saved in the frame in which they change.
void ToggleSounds(bool on);
void ToggleCardSortHigh(bool on);
void ToggleBigSuggestion(bool on);
void ToggleMercyRule(bool on);
void ToggleWinScoreHigh(bool on);
void ToggleSandbagPenalty(bool on);
void ToggleShowReactions(bool on);
void ToggleIndividualBids(bool on);
void ToggleRightHand(bool on);

// Gates: whether this player has come far enough for something. AOAD is the advert on opening the game.
bool CanShowColdStartAOAD();
bool CanShowBackgroundAOAD();
bool CanShowBanner();
bool CanShowInterstitial();
bool CanShowAppRater();
bool CanShowAdjustWheelPromoScreen(bool wheelCompletedToday);
bool AreNotificationEnabled();
bool CanSendNotification();
bool CanSendDailyWheelNotification();
bool IsFortuneWheelEnabled();
bool IsConsentEnabled();
bool CanRequestIDFA();

// Lookups in remote configuration. A pointer is null for none, and good until the next refresh.
const RC_Inter_Interval* GetInterstitialInterval(int roundsPlayed);
const RC_FornuteWheelConfig& GetFortuneWheelConfig();
int GetLeaguePrize(int rank);
const RC_IAP_InApp* GetStoreInGameProduct(std::string_view id);
bool IsGiftAvailable(std::string_view id);

// Badges and leagues. Only AddWeeklyLeagueData schedules a save.
enum class EPromotionStatus { None, Promotion, Demotion };
void AddUnlockedBadge(const BadgeData& badge);
void AddWeeklyLeagueData(std::string_view date, ELeagueType league, int position);
int GetPlacesPositionCount(int position);
// The tier of the week with the best final position.
ELeagueType GetHighestRank();
EPromotionStatus GetUserPromotionStatus();
void AddAvatarRandomId(const std::string& playerName, int avatarId);
void RemoveAvatarRandomId(const std::string& playerName);
// LeagueUser::kNoAvatar for a name that was given none.
int GetPlayerRandomAvatar(const std::string& playerName);
void ClearAvatarRandomIds();

} // namespace spades::Tamsel

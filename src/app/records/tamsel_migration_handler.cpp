/*
 * Reads up to three old save files, copies their values into the record store, writes the store
 * and then deletes the old files. Each file is loaded into an optional of its own, and one without
 * a value is simply passed over. A player with too few sessions skips the copying and goes
 * straight to the deletion. Standard exceptions end in the entry point, so a failed migration is
 * reported and start-up goes on.
 */
#include "app/records/tamsel_migration_handler.h"

#include "app/records/legacy_files.h"
#include "app/records/tamsel.h"
#include "base/log.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

// Someone who opened the old version only once is better off starting afresh.
constexpr int kSessionsWorthKeeping = 2;

// The records are only set here. MigrateFiles writes them once, after all three files, so that
// settings and progress reach the store together.
void Migrate(const ConfigData& old) {
    Tamsel::LanguageCode().Set(old._CurLanguageISO);
    Tamsel::SoundsEnabled().Set(old._Sounds);
    Tamsel::BidSuggestion().Set(old._BidSuggestion);
    Tamsel::MercyRule().Set(old._MercyRule);
    Tamsel::WinScoreHigh().Set(old._WinScoreHigh);
    Tamsel::SandbagPenalty().Set(old._SandbagPenalty);
    Tamsel::ShowReactions().Set(old._ShowReactions);
    Tamsel::CardSortHigh().Set(old._CardSortHigh);
    Tamsel::IndividualBids().Set(old._IndividualBids);
    Tamsel::RightHand().Set(old._RightHand);
}

// Runs after StartSession, and so replaces what that has just set for a newcomer: the starting
// diamonds give way to the old coins, and a session count of 1 to the old count.
void Migrate(const UserData& old) {
    Tamsel::SessionCount().Set(old._Sessions);
    Tamsel::AppRaterStars().Set(old._RateStars);
    Tamsel::Diamonds().Set(old._Coins);
    Tamsel::MagicWands().Set(old._MagicWands);
    Tamsel::GamesWon().Set(old._GamesWon);
    Tamsel::GamesLost().Set(old._GamesLost);
    Tamsel::GamesStarted().Set(old._GamesStarted);
    Tamsel::RoundsWon().Set(old._RoundsWon);
    Tamsel::RoundsLost().Set(old._RoundsLost);
    Tamsel::RoundsStarted().Set(old._RoundsStarted);
    Tamsel::LastFirstPlayerID().Set(old._LastFirstPlayerID);
    Tamsel::WatchBannerCount().Set(old._WatchBannerCount);
    Tamsel::WatchInterCount().Set(old._WatchInterCount);
    Tamsel::WatchRewardCount().Set(old._WatchRewardCount);
    Tamsel::WatchLeaguesCount().Set(old._WatchTiersCount);
    Tamsel::WheelClickCounter().Set(old._ClickedWheelCount);
    Tamsel::WatchedNil().Set(old._WatchedNil);
    Tamsel::WatchedAdjustPromo().Set(old._WatchedAdjustPromo);
    Tamsel::UsedMagicWand().Set(old._UsedWand);
    Tamsel::ReceivedOffer().Set(old._ReceivedOffer);
}

void Migrate(const LeaguesData& old) {
    Tamsel::UserName().Set(old._LeagueUser.UserName);
    Tamsel::CountryCode().Set(old._LeagueUser.CountryCode);
    Tamsel::AvatarId().Set(old._LeagueUser.AvatarId);
    Tamsel::LeagueSessionCount().Set(old._Sessions);
    Tamsel::LeaguePromoteThreshold().Set(old._PromoteThreshold);
    Tamsel::League().Set(old._League);
    // The record keeps the tier as a number, so the enum goes through the setter that converts it.
    Tamsel::SetLeagueTier(old._LeagueType);
    Tamsel::IsUserInLeague().Set(old._IsUserInLeague);
    Tamsel::LeagueNotifiedWeekEnd().Set(old._NotifiedWeekEnd);
    Tamsel::LeagueYear().Set(old._Year);
    Tamsel::LeagueWeek().Set(old._Week);
    Tamsel::LastLeagueLogin().Set(old._LastLogin);
    Tamsel::LeagueGroup().Set(old._Group);
    // Two collections of the old file become one record, the weeks first and the avatars second.
    Tamsel::WeeklyLeagues().Set({old._WeeklyLeagues, old._RandomPlayersAvatars});
}

// Nothing for a file that is missing or damaged. Each file stands alone, so damaged settings cost nobody a diamond.
template <class File>
std::optional<File> LoadLegacy() {
    // Asked first, so that an absent file, as at every start after a finished migration, is not
    // reported as a failure.
    if (!File::HasFile(File::kFileName))
        return std::nullopt;
    try {
        return File::Load(File::kFileName);
    } catch (const std::exception& error) {
        Log::Error(Format("[BootRC]: {0} => {1})", error.what(), InnerOf(error)));
        AnalyticsManager::LogFailure("[TamselMigrationHandler] Construct failed: {0} => {1}", error);
        return std::nullopt;
    }
}

void DeleteLegacy(std::initializer_list<std::string_view> fileNames) {
    Log::Info("Deleting Settings Data...");
    for (const std::string_view name : fileNames)
        SaveFile::Clear(SaveFile::PathOf(name));
}

void MigrateFiles() {
    const auto config = LoadLegacy<ConfigData>();
    const auto user = LoadLegacy<UserData>();
    const auto leagues = LoadLegacy<LeaguesData>();
    // One session deletes the old files and leaves the store untouched, while two go on to the
    // migration. Without a readable user file the count is unknown, and whatever else was loaded
    // is still migrated.
    if (user && user->_Sessions < kSessionsWorthKeeping)
        return DeleteLegacy(
            {ConfigData::kFileName, UserData::kFileName, LeaguesData::kFileName, LeagueDataLegacy::kFileName});

    if (config)
        Migrate(*config);
    if (user)
        Migrate(*user);
    if (leagues)
        Migrate(*leagues);
    // Flush is tried only if the save succeeded, and Save also returns false while the store has
    // not been initialized. Throwing here leaves before the deletion, so the old files are still
    // there for the next start.
    if (!Tamsel::Save() || !SaveFile::Flush())
        throw Error("The record store could not be written");
    DeleteLegacy({ConfigData::kFileName, UserData::kFileName, kGameConfigDataFileName, LeaguesData::kFileName,
                  LeagueDataLegacy::kFileName});
}

} // namespace

void TamselMigrationHandler::TryMigrate() {
    try {
        MigrateFiles();
    } catch (const std::exception& error) {
        Log::Error(Format("MigrationFailed: {0}\r\n{1}", error.what(), InnerOf(error)));
        AnalyticsManager::LogFailure("[TamselMigrationHandler] Migration Failed: {0} => {1}", error);
    }
}

} // namespace spades

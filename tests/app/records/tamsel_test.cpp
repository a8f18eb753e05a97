/*
 * Checks the player's records and the rules built on them, from the first session to adverts,
 * league prizes and the move from the old save files. The records are reached through static
 * calls, so a test sets counters or edits configuration directly and then asks the rule. Where
 * values must have reached the disk, the app is killed and relaunched before they are read.
 * Reports are read back from Telemetry.
 */
#include "app/records/tamsel_migration_handler.h"
#include "foundation/persistence/save_file.h"
#include "support/records_test.h"

namespace spades {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using TamselRules = RecordsTest;

// The game has no language xx, so the language falls back to en while the region still gives br.
// In the second session 125 - 100 leaves 25, which shows that the starting diamonds are not
// granted again.
TEST_F(TamselRules, OnlyTheFirstSessionSetsUpANewPlayer) {
    _Options.Language = "xx-BR";
    Relaunch();
    Tamsel::StartSession();
    KillAndRelaunch();
    EXPECT_EQ(Tamsel::SessionCount().Value(), 1);
    EXPECT_EQ(Tamsel::Diamonds().Value(), 125);
    EXPECT_EQ(Tamsel::MagicWands().Value(), 2);
    EXPECT_EQ(Tamsel::LastGameModeType(), EGameMode::Competitive);
    EXPECT_EQ(Tamsel::LanguageCode().Value(), "en");
    EXPECT_EQ(Tamsel::CountryCode().Value(), "br");
    EXPECT_EQ(Tamsel::UserName().Value(), "Player");

    Tamsel::AddDiamonds(-100);
    Tamsel::StartSession();
    EXPECT_EQ(Tamsel::SessionCount().Value(), 2);
    EXPECT_EQ(Tamsel::Diamonds().Value(), 25);
    EXPECT_THAT(Telemetry::Exceptions(), IsEmpty());
}

TEST_F(TamselRules, TheFirstSessionSpeaksTheDevicesLanguageInItsRegionWhereItCan) {
    for (const auto& [device, language] : {std::pair{"pt-BR", "pt-br"},
                                           {"pt-Latn-BR", "pt-br"},
                                           {"pt", "pt"},
                                           {"pt-PT", "pt"},
                                           {"de-AT", "de"},
                                           {"sr-Latn", "en"},
                                           {"zh-TW", "zh-hans"},
                                           {"fi-FI", "en"}}) {
        _Options.Language = device;
        Relaunch();
        // The records outlive a relaunch and the language is chosen in a first session, so the
        // count goes back to zero on each pass.
        Tamsel::SessionCount().Set(0);
        Tamsel::StartSession();
        EXPECT_EQ(Tamsel::LanguageCode().Value(), language) << device;
    }
}

// A count of 4 makes this a later session, where nothing is set up afresh. Rounds won and lost
// make 7 + 5 = 12, more than the 10 started, so that counter is raised to 12, while the 9 games
// contradict nothing and stay. The -1 wands become 2, and the seat and the mode fall back to valid
// values.
TEST_F(TamselRules, ASessionRepairsCountersThatCannotBeRight) {
    Tamsel::SessionCount().Set(4);
    Tamsel::RoundsStarted().Set(10);
    Tamsel::RoundsWon().Set(7);
    Tamsel::RoundsLost().Set(5);
    Tamsel::GamesStarted().Set(9);
    Tamsel::MagicWands().Set(-1);
    Tamsel::LastFirstPlayerID().Set(5);
    Tamsel::LastGameMode().Set(17);
    Tamsel::StartSession();
    EXPECT_EQ(Tamsel::RoundsStarted().Value(), 12);
    EXPECT_EQ(Tamsel::GamesStarted().Value(), 9);
    EXPECT_EQ(Tamsel::MagicWands().Value(), 2);
    EXPECT_EQ(Tamsel::LastFirstPlayerID().Value(), 1);
    EXPECT_EQ(Tamsel::LastGameModeType(), EGameMode::Competitive);
}

TEST_F(TamselRules, BalancesStopAtBothEnds) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Tamsel::AddDiamonds(kMost);
    // The balance already stands at the top of int, where a plain addition would overflow.
    Tamsel::AddDiamonds(50);
    EXPECT_EQ(Tamsel::Diamonds().Value(), kMost);
    Tamsel::AddMagicWands(-1);
    EXPECT_EQ(Tamsel::MagicWands().Value(), 0);
}

TEST_F(TamselRules, CountersReportTheirMilestonesOnce) {
    AdjustManager::Initialize([](const std::string&, const std::string&) {}, false, "AdjustData");
    for (int round = 0; round < 7; ++round)
        Tamsel::IncrementRounds(round % 2 == 0);
    // One short of five, so the next rewarded advert reaches the milestone. The list below is
    // exact: rounds 1, 4, 6 and 7 report nothing.
    Tamsel::WatchRewardCount().Set(4);
    Tamsel::IncrementWatchedRewards();
    Tamsel::IncrementWatchedInts();
    EXPECT_THAT(Telemetry::Milestones(), ElementsAre("reach_round_2", "reach_round_3", "reach_round_5",
                                                     "watched_5_rewarded", "watchedad", "watchedad"));
}

// The reported name is in capitals, without its space and with the hyphen as an underscore; an
// empty name becomes NONE. Giving the same campaign again is reported as Loaded instead of Set.
TEST_F(TamselRules, TheCampaignIsReportedAndCheckedAgainstTheActiveOnes) {
    Tamsel::SetAdjustCampaign("", "Summer Promo-2");
    EXPECT_FALSE(Tamsel::IsAdjustCampaign().Value());
    Tamsel::SetAdjustCampaign("", "");
    Tamsel::SetAdjustCampaign("", "");
    Tamsel::SetAdjustCampaign("", "Spades_Test");
    EXPECT_THAT(Telemetry::Events(),
                ElementsAre("Set_AdjustCampaign_SUMMERPROMO_2 id=False", "Set_AdjustCampaign_NONE id=False",
                            "Loaded_AdjustCampaign_NONE id=False", "Set_AdjustCampaign_SPADES_TEST id=True"));
    // Comparing addresses demands the stored adjust_config itself, not an equal copy.
    EXPECT_EQ(&Tamsel::GetFortuneWheelConfig(), &Tamsel::FortuneWheel()->adjust_config);
}

TEST_F(TamselRules, InterstitialsFollowThePaceOfThePlayersCampaignOrElseTheCommonOne) {
    const auto roundsWithAdvert = [] {
        std::vector<int> rounds;
        for (int round = 0; round <= 7; ++round) {
            Tamsel::RoundsStarted().Set(round);
            if (Tamsel::CanShowInterstitial())
                rounds.push_back(round);
        }
        return rounds;
    };
    // A triple works as first round, last round and step: rounds 1 and 2 each show an advert, then
    // every third round does, which gives 1, 2, 3, 6. In the campaign's list rounds 1 to 5 lie in
    // both triples, but the first one wins and its step 0 shows none; step -1 then shows one in
    // both 6 and 7.
    Tamsel::AdsInterstitials().Edit().intervals = {{1, 2, 1}, {3, 1000, 3}};
    Tamsel::Adjust().Edit().campaign_ads_config[0].config.intervals = {{1, 5, 0}, {1, 1000, -1}};
    Tamsel::Adjust().Edit().active_campaigns.push_back("plain");
    // No session has been counted yet, and until then no round shows an advert.
    EXPECT_THAT(roundsWithAdvert(), IsEmpty());
    Tamsel::SessionCount().Set(1);
    EXPECT_THAT(roundsWithAdvert(), ElementsAre(1, 2, 3, 6));
    Tamsel::SetAdjustCampaign("", "spades_test");
    EXPECT_THAT(roundsWithAdvert(), ElementsAre(6, 7));
    // This campaign is active but was given no intervals, so the common ones apply.
    Tamsel::SetAdjustCampaign("", "plain");
    EXPECT_THAT(roundsWithAdvert(), ElementsAre(1, 2, 3, 6));
}

TEST_F(TamselRules, GatesOpenAsThePlayerGoesOn) {
    Tamsel::SessionCount().Set(2);
    Tamsel::RoundsLost().Set(9);
    EXPECT_FALSE(Tamsel::CanShowColdStartAOAD());
    EXPECT_FALSE(Tamsel::CanShowAppRater());
    Tamsel::SessionCount().Set(3);
    Tamsel::RoundsWon().Set(5);
    EXPECT_TRUE(Tamsel::CanShowColdStartAOAD());
    EXPECT_TRUE(Tamsel::CanShowAppRater());
    // Here -1 switches the gate off; as a mere threshold, session 3 would pass it.
    Tamsel::Ads().Edit().availability.app_open.cold_start_session = -1;
    Tamsel::SetRateStars(4);
    EXPECT_FALSE(Tamsel::CanShowColdStartAOAD());
    EXPECT_FALSE(Tamsel::CanShowAppRater());
}

TEST_F(TamselRules, LeaguesPayByRankAndRememberOneResultAWeek) {
    // The tested prizes fit 350 less 50 a rank, with a floor of 50 from rank 6. The last rank is
    // so large that 50 times it would overflow a 32-bit int.
    for (const auto& [rank, prize] : {std::pair{0, 350}, {1, 300}, {2, 250}, {5, 100}, {6, 50}, {2'000'000'000, 50}})
        EXPECT_EQ(Tamsel::GetLeaguePrize(rank), prize) << rank;

    Tamsel::AddWeeklyLeagueData("9/2026", ELeagueType::Gold, 1);
    Tamsel::AddWeeklyLeagueData("10/2026", ELeagueType::Bronze, 2);
    // A second result for the same week replaces the first, so the Gold win is gone: no first
    // place, two second places, and Silver as the highest league.
    Tamsel::AddWeeklyLeagueData("9/2026", ELeagueType::Silver, 2);
    EXPECT_EQ(Tamsel::GetPlacesPositionCount(1), 0);
    EXPECT_EQ(Tamsel::GetPlacesPositionCount(2), 2);
    EXPECT_EQ(Tamsel::GetHighestRank(), ELeagueType::Silver);
}

class Migration : public RecordsTest {
protected:
    // The session starts after the old files are written, so the store already holds a fresh
    // player whose values a migration has to replace.
    Migration() {
        Put("CfgData", R"({"_CurLanguageISO":"de","_WinScoreHigh":true,"_Initialized":true})");
        Put("UserData", R"({"_Sessions":12,"_Coins":340,"_WatchTiersCount":3,"_UnlockedAvatars":["a"]})");
        Put("LeaguesData", R"({"_LeagueUser":{"UserName":"Ada"},"_LeagueType":4,
                               "_RandomPlayersAvatars":{"keys":["Bo"],"values":[10002]}})");
        Put("GameConfigData", "{}");
        Put("LeagueData", "{}");
        Tamsel::StartSession();
    }

    static void Put(const char* name, const char* json) { SaveFile::Write(SaveFile::PathOf(name), json); }

    static std::vector<std::string> FilesLeft() {
        std::vector<std::string> names{"CfgData", "UserData", "LeaguesData", "GameConfigData", "LeagueData"};
        std::erase_if(names, [](const std::string& name) { return !Files::Exists(SaveFile::PathOf(name)); });
        return names;
    }
};

TEST_F(Migration, CopiesTheOldFilesAndDeletesThemOnlyOnceTheStoreIsWritten) {
    {
        // The fault lasts until the end of the block, so this attempt cannot write the store and
        // the old files are still the only copy of the progress.
        const Files::Faults diskFull([](Files::WriteStep, const std::string&) { return true; });
        TamselMigrationHandler::TryMigrate();
    }
    EXPECT_EQ(FilesLeft().size(), 5u);
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("Migration Failed")));

    KillAndRelaunch();
    TamselMigrationHandler::TryMigrate();
    // Killed once more, so that the values below come from the disk and not from the run that
    // migrated.
    KillAndRelaunch();
    EXPECT_THAT(FilesLeft(), IsEmpty());
    EXPECT_EQ(Tamsel::SessionCount().Value(), 12);
    EXPECT_EQ(Tamsel::Diamonds().Value(), 340);
    EXPECT_EQ(Tamsel::WatchLeaguesCount().Value(), 3);
    EXPECT_EQ(Tamsel::LanguageCode().Value(), "de");
    EXPECT_TRUE(Tamsel::WinScoreHigh().Value());
    EXPECT_EQ(Tamsel::UserName().Value(), "Ada");
    EXPECT_EQ(Tamsel::LeagueTier(), ELeagueType::Gold);
    EXPECT_EQ(Tamsel::GetPlayerRandomAvatar("Bo"), 10002);
}

// With one session nothing is taken over: the 340 coins and the high win score give way to a fresh
// player's values. The old files are deleted all the same, except GameConfigData.
TEST_F(Migration, APlayerOfOneSessionStartsAfresh) {
    Put("UserData", R"({"_Sessions":1,"_Coins":340})");
    TamselMigrationHandler::TryMigrate();
    EXPECT_EQ(Tamsel::Diamonds().Value(), 125);
    EXPECT_FALSE(Tamsel::WinScoreHigh().Value());
    EXPECT_THAT(FilesLeft(), ElementsAre("GameConfigData"));
}

TEST_F(Migration, OneDamagedFileDoesNotCostTheOthers) {
    Put("CfgData", "{");
    TamselMigrationHandler::TryMigrate();
    EXPECT_EQ(Tamsel::Diamonds().Value(), 340);
    EXPECT_THAT(Telemetry::Exceptions(), Contains(HasSubstr("Construct failed")));
}

} // namespace
} // namespace spades

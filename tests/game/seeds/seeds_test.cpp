/*
 * Checks that the shipped seed lists still give the kind of round they promise, and that saved
 * rounds steer which list the next seed comes from. Replay lets the bots play a seed, so a list is
 * judged by the resulting bids and scores. Record writes scored rounds through CampaignManager,
 * and a relaunch before the next choice shows that the history outlives the running game. The last
 * tests cover the tools that find and import seeds.
 */
#include "foundation/assets/asset_bundle_manager.h"
#include "game/bots/self_play.h"
#include "game/seeds/campaign_data.h"
#include "game/seeds/campaign_manager.h"
#include "game/seeds/seed_tables.h"
#include "game/seeds/seed_tools.h"
#include "platform/digests.h"
#include "support/card_table.h"
#include "support/records_test.h"

namespace spades {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Game indexes start at 0, so the campaign is games 0 to 2 and 3 is the first index outside it.
constexpr int kAfterTheCampaign = 3;

struct Seeds : RecordsTest {
    struct Played {
        std::array<int, SeatCount> Bids, Tricks;
        // How often the same round is saved, to build a long history from one entry.
        int Times = 1;
    };

    static void Record(const Played& round) {
        GameState game;
        ScoreRound(game, round.Bids, round.Tricks);
        for (int i = 0; i < round.Times; ++i)
            CampaignManager::SaveGame(game);
    }

    // Turns the human's place in the playing order into the seat that leads. With four seats,
    // order 1 gives (5 - 1) % 4 + 1 = 1 and order 2 gives 3 % 4 + 1 = 4, so seat 4 leads and the
    // human follows. The check on Order guards this arithmetic, since a wrong seat would test the
    // seed in a place it was not listed for.
    Round Replay(int seed, int playOrder) {
        GameState game({.SandbagPenalty = true});
        const int firstSeat = (SeatCount + 1 - playOrder) % SeatCount + 1;
        const Round round = _Bots.PlayRound(game, firstSeat, seed, false);
        EXPECT_EQ(game.GetPlayer(HumanSeat).Order, playOrder);
        return round;
    }

    MetricsDB _Metrics = LoadData<MetricsDB>("game", MetricsDB::kAssetName);
    SelfPlay _Bots{ShippedBotTree()};
};

int Lead(const Round& round) {
    return round.Team1Stats.Score - round.Team2Stats.Score;
}

// When this fails after a change to the bots, run `spades-seeds tables assets/game`.
TEST_F(Seeds, EveryListHasThePropertyItIsNamedFor) {
    // The difficulty bands meet without gap or overlap: a lead of 60 belongs to the first, 59 and
    // 20 to the second, 19 to the third. P2 in Team1Stats is the human's partner, the Player3 of
    // the list names. The lists are held by reference because the nil check below compares their
    // addresses.
    const std::pair<const SeedsByOrder&, bool (*)(const Round&)> lists[] = {
        {_Metrics.Player1NoNilBids, [](const Round& r) { return r.Team1Stats.P1Bids > 0; }},
        {_Metrics.Player1NilBids, [](const Round& r) { return r.Team1Stats.P1Bids == 0; }},
        {_Metrics.Player3ExactScores, [](const Round& r) { return r.Team1Stats.P2Bids == r.Team1Stats.P2Tricks; }},
        {_Metrics.Player3NilBids, [](const Round& r) { return r.Team1Stats.P2Bids == 0; }},
        {_Metrics.Difficulty1, [](const Round& r) { return Lead(r) >= 60; }},
        {_Metrics.Difficulty2, [](const Round& r) { return Lead(r) >= 20 && Lead(r) < 60; }},
        {_Metrics.Difficulty3, [](const Round& r) { return std::abs(Lead(r)) < 20; }},
        {_Metrics.Difficulty4, [](const Round& r) { return Lead(r) <= -20 && Lead(r) > -60; }},
        {_Metrics.Difficulty5, [](const Round& r) { return Lead(r) <= -60; }},
        {_Metrics.Player1BidsEqualOrAbove5, [](const Round& r) { return r.Team1Stats.P1Bids >= 5; }},
    };
    for (const auto& list : lists) {
        ASSERT_THAT(list.first.Keys(), ElementsAre(1, 2, 3, 4));
        for (const auto& [order, seeds] : list.first) {
            // Nil hands are so rare that some places have fewer than fifty in all.
            const bool nilHands = &list.first == &_Metrics.Player1NilBids || &list.first == &_Metrics.Player3NilBids;
            EXPECT_GE(seeds.Seeds.size(), nilHands ? 40u : 50u) << "list " << &list - lists;
            // The order must be the one the seed is filed under, as the same cards play
            // differently from another place. ASSERT stops at the first bad seed instead of
            // replaying the rest.
            for (int seed : seeds.Seeds)
                ASSERT_TRUE(list.second(Replay(seed, order))) << "list " << &list - lists << ", seed " << seed;
        }
    }
}

TEST_F(Seeds, ANewcomerGetsThreeFriendlyGames) {
    // Three games of four rounds from four places make 48 replays, and the human's side must come
    // out ahead in each.
    for (int game = 0; game < kAfterTheCampaign; ++game)
        for (int round = 0; round < 4; ++round)
            for (int order = 1; order <= SeatCount; ++order)
                EXPECT_GT(Lead(Replay(CampaignManager::GetRoundSeed(game, round, order), order)), 0);
    EXPECT_TRUE(CampaignManager::IsFirstGameSeed(CampaignManager::GetRoundSeed(0, 0, 1)));
    EXPECT_FALSE(CampaignManager::IsUserInCampaign(kAfterTheCampaign, 0));
}

TEST_F(Seeds, TheLatestRoundsSteerTheNextDeal) {
    const Played good{{4, 3, 3, 3}, {4, 3, 3, 3}};
    const Played lost{{3, 4, 3, 3}, {3, 4, 3, 3}};
    const Played overshot{{4, 3, 3, 3}, {5, 2, 3, 3}};
    const Played timid{{2, 3, 5, 3}, {2, 3, 5, 3}};
    const Played nil{{0, 3, 7, 3}, {0, 3, 7, 3}};
    // The entries build on each other. A lost, overshot or timid round steers only when it comes
    // twice running. The seven good rounds bring the history to 14, where nothing steers; the next
    // makes 15, with the nil as the oldest, and the one after makes 16, where steering stops
    // again.
    const std::pair<Played, const SeedsByOrder*> history[] = {
        {nil, nullptr},
        {lost, nullptr},
        {lost, &_Metrics.Difficulty1},
        {overshot, nullptr},
        {overshot, &_Metrics.Player3ExactScores},
        {timid, nullptr},
        {timid, &_Metrics.Player1BidsEqualOrAbove5},
        {{good.Bids, good.Tricks, 7}, nullptr},
        {good, &_Metrics.Player1NoNilBids},
        {good, nullptr},
    };
    for (const auto& [round, list] : history) {
        Record(round);
        Relaunch();
        // Clearing leaves only the events of the coming choice: one ending in the seed if a list
        // steered it, none otherwise.
        Telemetry::Clear();
        const int seed = CampaignManager::GetRoundSeed(kAfterTheCampaign, 0, 2);
        if (list) {
            EXPECT_THAT(list->Find(2)->Seeds, Contains(seed));
            EXPECT_THAT(Telemetry::Events(), ElementsAre(testing::EndsWith("id=" + std::to_string(seed))));
        } else {
            EXPECT_THAT(Telemetry::Events(), IsEmpty());
        }
    }
}

TEST_F(Seeds, ThirtyRoundsAreKeptAndADamagedOneCostsOnlyTheSteering) {
    Record({{1, 1, 1, 1}, {4, 3, 3, 3}});
    // With the round before, 31 are saved and 30 remain. The front entry shows that the first one
    // went, as its text would begin with 1,1,1,1.
    Record({{3, 4, 2, 5}, {3, 3, 3, 4}, 30});
    CampaignData data = CampaignData::Load(CampaignData::kFileName);
    ASSERT_EQ(data._PastGames.size(), 30u);
    EXPECT_EQ(Gunzip(FromBase64(data._PastGames.front().Data).value()), "3,4,2,5,3,3,3,4,True");

    data._PastGames.back().Data = "junk";
    data.Save();
    Relaunch();
    // The unreadable entry is reported once as an exception, and the caller still gets a seed from
    // 1 to kSeedCount.
    const int seed = CampaignManager::GetRoundSeed(kAfterTheCampaign, 0, 1);
    EXPECT_TRUE(seed >= 1 && seed <= kSeedCount);
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("Failed to choose a seed")));
}

TEST(SeedTools, TheAnalyserListsOnlyHandsWithTheFourTopSpades) {
    const std::vector<int> seeds = DeckAnalyzer::Analyze();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(seeds.empty());
    for (int seed : seeds) {
        Deck deck(seed);
        deck.Shuffle(true);
        EXPECT_THAT(Hand(deck.DealCards()).ToString(), HasSubstr("AS KS QS JS"));
    }
}

TEST(SeedTools, TheImporterSortsSeedsIntoBlocks) {
    // Seeds keep their input order within a block, so 9 stays before 4. Orders without seeds still
    // get a heading, and 77 is dropped because there is no order 5.
    const std::string text = DifficultyImporter::LoadData(
        R"({"diff_1": [{"seed": 9, "order": 2}, {"seed": 77, "order": 5}, {"seed": 4, "order": 2}],
            "diff_2": [{"seed": 6, "order": 1}]})");
    EXPECT_THAT(text, StartsWith("### DIFFICULTY 1 ###\n\n### ORDER 1 ###\n\n\n### ORDER 2 ###\n\n9\n4\n\n"
                                 "### ORDER 3 ###\n\n\n### ORDER 4 ###\n\n\n"
                                 "### DIFFICULTY 2 ###\n\n### ORDER 1 ###\n\n6\n"));
    EXPECT_THAT(text, testing::Not(HasSubstr("77")));
}

} // namespace
} // namespace spades

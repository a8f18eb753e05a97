/*
 * Picks a deal seed in two stages. The scripted table answers while it has an entry for the game
 * and round; after that the stored rounds are tested against a list of patterns, each tied to its
 * own way of drawing a seed. The saved rounds and both tables live in one Campaign object fetched
 * from World, so what SaveGame records feeds the next choice. A random seed is the fallback when
 * no pattern matches or the choice throws.
 */
#include "game/seeds/campaign_manager.h"

#include "foundation/assets/asset_bundle_manager.h"
#include "game/seeds/campaign_data.h"
#include "game/seeds/seed_tables.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

// Bids and tricks are stored by seat less one, so these two are indexes 0 and 2.
constexpr int kHuman = HumanSeat - 1;
constexpr int kPartner = PartnerSeat - 1;
constexpr int kLowBid = 2;
constexpr int kEasiest = 1;

// A table that cannot be read counts as an empty one.
template <class Table>
Table LoadTable() {
    try {
        return LoadData<Table>(DataConstants::GameBundle, Table::kAssetName);
    } catch (const std::exception& error) {
        AnalyticsManager::LogFailure("[CampaignManager] Failed to load a seed table: {0} -> {1}", error);
        return {};
    }
}

struct Campaign {
    // The members are initialised before this body runs, so Init sees the loaded file.
    Campaign() { Data.Init(); }

    CampaignData Data = CampaignData::LoadOrReset(
        CampaignData::kFileName,
        AnalyticsManager::FailureReporter("[CampaignManager] Failed to load campaign data: {0} -> {1}"));
    CampaignDB DB = LoadTable<CampaignDB>();
    MetricsDB Metrics = LoadTable<MetricsDB>();
};

// A pattern in the latest rounds, and the deal that answers it.
struct Steering {
    int Rounds;
    int LeastMatches;
    bool (*Matches)(const CampaignRoundResult&);
    int (*Draw)(const MetricsDB&, int playOrder);
    AnalyticsEvent Event;

    bool AppliesTo(const std::vector<CampaignGameSnapshot>& past) const {
        // The size test comes first because last(Rounds) needs that many elements; with fewer
        // rounds stored the pattern does not apply. Deserialize runs as the projection, so a
        // damaged snapshot throws from here.
        return std::ssize(past) >= Rounds && std::ranges::count_if(std::span(past).last(Rounds), Matches,
                                                                   &CampaignGameSnapshot::Deserialize) >= LeastMatches;
    }
};

// The first that applies decides.
constexpr Steering kSteerings[] = {
    {15, 1, [](const CampaignRoundResult& round) { return round.Bids[kHuman] == 0; },
     [](const MetricsDB& db, int order) { return db.GetRNGSeedWithBidNoNil(HumanSeat, order); },
     AnalyticsEvent::UserBeenNilTwiceLast10Games},
    {2, 2, [](const CampaignRoundResult& round) { return !round.Won; },
     [](const MetricsDB& db, int order) { return db.GetRNGSeedByDifficulty(kEasiest, order); },
     AnalyticsEvent::UserLostTwiceInRow},
    {2, 2,
     [](const CampaignRoundResult& round) {
         // Over and under both count: a team bid of 3 + 4 matches with 6 or 8 tricks, but not with
         // 7.
         return round.Bids[kHuman] + round.Bids[kPartner] != round.Tricks[kHuman] + round.Tricks[kPartner];
     },
     [](const MetricsDB& db, int order) { return db.GetRNGSeedWithExactScore(HumanSeat, order); },
     AnalyticsEvent::UserPartnerUnderOverBiddingTwiceInRow},
    {2, 2, [](const CampaignRoundResult& round) { return round.Bids[kHuman] <= kLowBid; },
     [](const MetricsDB& db, int order) {
         return db.GetRNGSeedPlayerBidEqualOrAbove(HumanSeat, order, MetricsDB::kHighBid);
     },
     AnalyticsEvent::UserHadTwoConsecutiveBidsBelow2},
};

int RandomSeed() {
    // The upper bound is exclusive, which gives 1 to 5000. Two calls in the same frame start from
    // the same number and give the same seed.
    return SeededRandom(static_cast<int>(Time().FrameCount())).Next(1, kSeedCount + 1);
}

int ScriptedSeed(int game, int round, int playOrder) {
    return World::Get<Campaign>().DB.GetSeed(game, round, playOrder).value_or(RandomSeed());
}

int SteeredSeed(int playOrder) {
    const Campaign& campaign = World::Get<Campaign>();
    for (const Steering& steering : kSteerings) {
        if (steering.AppliesTo(campaign.Data._PastGames)) {
            // A draw that throws ends the search: later patterns are not tried, no event is
            // logged, and GetRoundSeed falls back to a random seed.
            const int seed = steering.Draw(campaign.Metrics, playOrder);
            AnalyticsManager::LogEvent(steering.Event, {{AnalyticsParam::ID, std::to_string(seed)}});
            return seed;
        }
    }
    return RandomSeed();
}

} // namespace

int CampaignManager::GetRoundSeed(int gamesPlayed, int roundsPlayed, int playOrder) {
    try {
        return IsUserInCampaign(gamesPlayed, roundsPlayed) ? ScriptedSeed(gamesPlayed, roundsPlayed, playOrder)
                                                           : SteeredSeed(playOrder);
    } catch (const std::exception& error) {
        AnalyticsManager::LogFailure("[CampaignManager] Failed to choose a seed: {0} -> {1}", error);
        return RandomSeed();
    }
}

void CampaignManager::SaveGame(const GameState& game) {
    World::Get<Campaign>().Data.AddGame(game);
}

bool CampaignManager::IsUserInCampaign(int gamesPlayed, int roundsPlayed) {
    return World::Get<Campaign>().DB.HasSeed(gamesPlayed, roundsPlayed);
}

int CampaignManager::GetFirstGameSeed() {
    // Game 0, round 0, with the human leading.
    return ScriptedSeed(0, 0, 1);
}

bool CampaignManager::IsFirstGameSeed(int seed) {
    return seed == GetFirstGameSeed();
}

} // namespace spades

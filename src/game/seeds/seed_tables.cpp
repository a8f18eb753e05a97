/*
 * Looks up deal seeds in the two generated tables. CampaignDB goes from game to round to play
 * order and answers with nothing when a step fails. The MetricsDB getters pick a table and leave
 * the choice to Draw, which throws the getter's message when no list fits.
 */
#include "game/seeds/seed_tables.h"

#include "foundation/collections/list_extensions.h"
#include "game/rules/seats.h"

namespace spades {
namespace {

int Draw(const SeedsByOrder& table, bool accepted, int playOrder, const std::string& refusal) {
    const GameMetricsSeedsList* list = accepted ? table.Find(playOrder) : nullptr;
    if (!list)
        throw Error(refusal);
    // The table is const, so a copy is shuffled. An empty list makes at(0) throw.
    std::vector<int> seeds = list->Seeds;
    ListExtensions::Shuffle(seeds);
    return seeds.at(0);
}

} // namespace

const CampaignRound* CampaignDB::GetRound(int gameNum, int roundNum) const {
    const CampaignGame* game = GetGame(gameNum);
    return game ? game->Rounds.Find(roundNum) : nullptr;
}

std::optional<int> CampaignDB::GetSeed(int gameNum, int roundNum, int playOrder) const {
    const CampaignRound* round = GetRound(gameNum, roundNum);
    // The range test protects the index below: play order 3 reads element 2, which is Order3.
    if (!round || playOrder < 1 || playOrder > SeatCount)
        return std::nullopt;
    const CampaignSeed& seed = round->Seed;
    return std::array{seed.Order1, seed.Order2, seed.Order3, seed.Order4}[playOrder - 1];
}

int MetricsDB::GetRNGSeedWithBidNoNil(int playerID, int playerOrder) const {
    return Draw(
        Player1NoNilBids, playerID == HumanSeat, playerOrder,
        Format("GetRNGSeedWithBidNoNil not implemented for player {0} and playOrder {1}", playerID, playerOrder));
}

int MetricsDB::GetRNGSeedWithExactScore(int playerID, int myPlayerOrder) const {
    return Draw(
        Player3ExactScores, playerID == HumanSeat, myPlayerOrder,
        Format("GetRNGSeedWithExactScore not implemented for player {0} and playOrder {1}", playerID, myPlayerOrder));
}

int MetricsDB::GetRNGSeedByDifficulty(int difficulty, int playOrder) const {
    const std::array tables{&Difficulty1, &Difficulty2, &Difficulty3, &Difficulty4, &Difficulty5};
    // This returns -1 instead of throwing, but a valid difficulty with no list for the play order
    // still throws in Draw.
    if (difficulty < 1 || difficulty > std::ssize(tables))
        return -1;
    return Draw(*tables[difficulty - 1], true, playOrder,
                Format("GetRNGSeedByDifficulty not implemented for dif {0} and playOrder {1}", difficulty, playOrder));
}

int MetricsDB::GetRNGSeedPlayerBidEqualOrAbove(int playerID, int playerOrder, int bid) const {
    // The table serves a single threshold, so a bid other than kHighBid is refused just like
    // another seat.
    return Draw(Player1BidsEqualOrAbove5, playerID == HumanSeat && bid == kHighBid, playerOrder,
                Format("GetRNGSeedPlayerBidEqualOrAbove not implemented for player {0} and playerOrder {1}", playerID,
                       playerOrder));
}

} // namespace spades

#pragma once

#include "base/udictionary.h"

// The two data assets that `spades-seeds tables` generates. A seed deals by play order, not by seat, so both keep
// their seeds apart by the human's place, 1 to 4, in that order.
namespace spades {

// Deal seeds run from 1 to this.
inline constexpr int kSeedCount = 5000;

struct CampaignSeed {
    int Order1 = 0;
    int Order2 = 0;
    int Order3 = 0;
    int Order4 = 0;

    SPADES_RECORD(Order1, Order2, Order3, Order4)
};

struct CampaignRound {
    CampaignSeed Seed;

    SPADES_RECORD(Seed)
};

struct CampaignGame {
    UDictionary<int, CampaignRound> Rounds;

    SPADES_RECORD(Rounds)
};

// The scripted deals of a newcomer's first games. Games and rounds count from 0.
struct CampaignDB {
    static constexpr std::string_view kAssetName = "CampaignDB";

    const CampaignGame* GetGame(int gameNum) const { return Games.Find(gameNum); }
    const CampaignRound* GetRound(int gameNum, int roundNum) const;
    bool HasSeed(int gameNum, int roundNum) const { return GetRound(gameNum, roundNum) != nullptr; }
    std::optional<int> GetSeed(int gameNum, int roundNum, int playOrder) const;

    UDictionary<int, CampaignGame> Games;
    SPADES_RECORD(Games)
};

struct GameMetricsSeedsList {
    std::vector<int> Seeds;

    SPADES_RECORD(Seeds)
};

using SeedsByOrder = UDictionary<int, GameMetricsSeedsList>;

// Seeds sorted by what happens when bots play them in all four seats. Each getter draws one, and throws when there is
// no list for its arguments or the list is empty.
struct MetricsDB {
    static constexpr std::string_view kAssetName = "MetricsDB";
    static constexpr int kHighBid = 5;

    int GetRNGSeedWithBidNoNil(int playerID, int playerOrder) const;
    int GetRNGSeedWithExactScore(int playerID, int myPlayerOrder) const;
    // 1 is the easiest; a difficulty that does not exist gives -1.
    int GetRNGSeedByDifficulty(int difficulty, int playOrder) const;
    int GetRNGSeedPlayerBidEqualOrAbove(int playerID, int playerOrder, int bid) const;

    SeedsByOrder Player1NoNilBids;
    SeedsByOrder Player1NilBids;
    SeedsByOrder Player3ExactScores;
    SeedsByOrder Player3NilBids;
    SeedsByOrder Difficulty1, Difficulty2, Difficulty3, Difficulty4, Difficulty5;
    SeedsByOrder Player1BidsEqualOrAbove5;
    SPADES_RECORD(Player1NoNilBids, Player1NilBids, Player3ExactScores, Player3NilBids, Difficulty1, Difficulty2,
                  Difficulty3, Difficulty4, Difficulty5, Player1BidsEqualOrAbove5)
};

} // namespace spades

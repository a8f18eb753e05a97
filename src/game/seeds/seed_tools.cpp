/*
 * Searches the deal seeds by dealing and bidding each one, and turns a JSON list of rated seeds
 * into readable text.
 */
#include "game/seeds/seed_tools.h"

#include "game/bots/bidding.h"
#include "game/seeds/seed_tables.h"

namespace spades {

std::vector<int> DeckAnalyzer::Analyze() {
    const CardSet topSpades = CardSet::Above(Card(ECardSuit::Spades, ECardRank::Ten));
    std::vector<int> found;
    for (int seed = 1; seed <= kSeedCount; ++seed) {
        Deck deck(seed);
        deck.Shuffle(true);
        SeatCards hands;
        // The hands come off the same shuffled deck in turn, so hands[0] is the first one dealt.
        for (CardSet& hand : hands)
            hand = CardSet::Of(deck.DealCards());
        const SeatBids bids = GetBids(hands, EBidEstimate::DeckAnalysis);
        const int myBid = bids[HumanSeat - 1].Amount();
        const int partnerBid = bids[PartnerSeat - 1].Amount();
        // The difference is empty only when the hand holds every spade above the Ten.
        if ((topSpades - hands[HumanSeat - 1]).IsEmpty() && myBid >= 4 && myBid <= 5 && partnerBid >= 3 &&
            partnerBid <= 5)
            found.push_back(seed);
    }
    return found;
}

std::string DifficultyImporter::LoadData(std::string_view remoteData) {
    const auto data = FromJson<Difficulties>(remoteData);
    std::string text;
    int difficulty = 0;
    for (const auto* entries : {&data.diff_1, &data.diff_2, &data.diff_3, &data.diff_4, &data.diff_5}) {
        text += Format(text.empty() ? "### DIFFICULTY {0} ###\n" : "\n### DIFFICULTY {0} ###\n", ++difficulty);
        // The entries are scanned once for each play order, which groups the seeds and keeps their
        // input order within a group. An entry whose order is outside 1 to 4 is left out.
        for (int order = 1; order <= SeatCount; ++order) {
            text += Format("\n### ORDER {0} ###\n\n", order);
            for (const DifficultySeed& entry : *entries)
                if (entry.order == order)
                    text += Format("{0}\n", entry.seed);
        }
    }
    return text;
}

} // namespace spades

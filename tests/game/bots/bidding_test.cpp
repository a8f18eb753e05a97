/*
 * Checks how the bots value a hand and turn that value into a bid. EvaluateHands looks at all four
 * hands together and blends three estimates, GetBids rounds the blend, and ChooseBid adapts it to
 * the score.
 */
#include "game/bots/bidding.h"
#include "support/card_table.h"

#include <gtest/gtest.h>

namespace spades {
namespace {

// Seats left out of the list get an empty hand.
SeatCards Cards(std::array<std::string_view, SeatCount> hands) {
    SeatCards cards;
    std::ranges::transform(hands, cards.begin(), [](std::string_view hand) { return HandOf(hand).AsSet(); });
    return cards;
}

TEST(Bidding, BlendsThreeEstimatesOfAWholeDeal) {
    const SeatCards deal = Cards({"AS KS 7S 3S AH 9H 4H KC 8C 2C 6D 5D 3D", "QS 9S 5S KH QH 8H 3H AC 7C 4C AD JD 2D",
                                  "JS 8S 2S JH 7H 6H 5H QC 9C 6C QD 9D 8D", "TS 6S 4S TH 2H JC TC 5C 3C KD TD 7D 4D"});
    // The last figure weighs the others by 0.45, 0.3 and 0.25. For the first seat that is 1.8 +
    // 1.14 + 0.8846 = 3.8246, which rounds to a bid of 4.
    const double expected[][4] = {
        {4, 3.8, 3.5385, 3.8246}, {5, 3.8, 3.7692, 4.3323}, {2, 1.8, 1.3846, 1.7862}, {1, 2.3, 2.2077, 1.6919}};
    const auto contexts = EvaluateHands(deal);
    for (int i = 0; i < SeatCount; ++i) {
        const double found[] = {contexts[i].Method1, contexts[i].Method2, contexts[i].Method3, contexts[i].FinalScore};
        for (int figure = 0; figure < 4; ++figure)
            EXPECT_NEAR(found[figure], expected[i][figure], 1e-4) << "seat " << i + 1 << ", figure " << figure;
    }
    EXPECT_EQ(GetBids(deal), (SeatBids{Bid(4), Bid(4), Bid(2), Bid(2)}));
}

TEST(Bidding, OffersNilOnlyOnAHandWithNothingHigh) {
    // A ten of hearts passes, but a jack of hearts or a ten of spades does not, and neither does a
    // third spade.
    const std::pair<std::string_view, bool> cases[] = {
        {"2S 9S TH 2C", true}, {"2S 3S 9S TH", false}, {"2S TS 2H", false}, {"2S JH", false}};
    for (const auto& [hand, nil] : cases)
        EXPECT_EQ(EvaluateHands(Cards({hand}))[0].CanBidNil, nil) << hand;
}

TEST(Bidding, CountsLongSpadesAgainstTheOpponents) {
    // Four spades in one opposing hand leave a surplus of 1 on either side. Split two and two,
    // they leave 2.
    const std::tuple<std::string_view, std::string_view, double> cases[] = {
        {"", "7S 8S 9S TS", 1}, {"7S 8S 9S TS", "", 1}, {"7S 8S", "9S TS", 2}};
    for (const auto& [left, right, surplus] : cases)
        EXPECT_NEAR(EvaluateHands(Cards({"2S 3S 4S 5S 6S", left, "", right}))[0].Method3, 15 / 13.0 + surplus, 1e-9);
}

TEST(Bidding, AsksForNoMoreThanWinsTheGame) {
    // At ten points a trick and a game of 250, a score of 215 lacks 35 points, so an estimate of 5
    // is cut to 4 while 3 stays. Where one trick is enough, even an estimate of 0 becomes 1.
    const std::tuple<int, int, int> cases[] = {{240, 0, 1}, {245, 5, 1}, {215, 5, 4}, {215, 3, 3}, {215, 0, 0}};
    for (const auto& [score, estimate, bid] : cases) {
        GameState game;
        game.EditTeamOf(LeftSeat).SetStats(score, 0);
        EXPECT_EQ(ChooseBid(game, LeftSeat, {Bid(9), Bid(estimate)}), Bid(bid)) << score << ", " << estimate;
    }
}

} // namespace
} // namespace spades

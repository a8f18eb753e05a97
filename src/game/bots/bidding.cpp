/*
 * Estimates the tricks each hand will take and turns them into bids. EvaluateHands fills three
 * separate counts for each hand and then runs the nil test, which in the Table style reads Method1
 * and so must follow AddTopCards. Only when all four hands are counted are the methods ranked,
 * from their totals over the deal, and that one ranking weights every hand's final score. GetBids
 * trims the high results, and ChooseBid caps an estimate by what the team still needs.
 */
#include "game/bots/bidding.h"

#include <cmath>

namespace spades {
namespace {

using Contexts = std::array<PlayerBidContext, SeatCount>;
using Method = double PlayerBidContext::*;

constexpr int kLongSpades = 4;
constexpr int kMostSpadesForNil = 2;
constexpr int kHighestUnhedgedBid = 5;

// One hand and what its estimate may know of the other three. The opponents are in seat order.
struct BidView {
    CardSet Own;
    CardSet Partner;
    std::array<CardSet, 2> Opponents;

    // How many rounds of the suit both opponents can follow.
    int SafeRounds(ECardSuit suit) const {
        // The shorter holding decides: with 4 and 2 cards, one opponent is out of the suit from
        // the third round on and may ruff.
        return std::min(Opponents[0].Only(suit).Count(), Opponents[1].Only(suit).Count());
    }
};

BidView ViewFrom(const SeatCards& hands, int seat, EBidEstimate style) {
    // In the deck analysis only Own follows the seat; the partner and the opponents stay those of
    // HumanSeat for all four hands.
    const int viewpoint = style == EBidEstimate::Table ? seat : HumanSeat;
    const int firstOpponent = TeamIdOf(viewpoint) == 1 ? LeftSeat : HumanSeat;
    return {hands[seat - 1],
            hands[PartnerOf(viewpoint) - 1],
            {hands[firstOpponent - 1], hands[PartnerOf(firstOpponent) - 1]}};
}

// The cards of the set that are among the `count` highest ranks of the suit.
int CountTopCards(CardSet cards, ECardSuit suit, int count) {
    // With a count of 0 the lowest counted rank below would lie one past the highest.
    if (count == 0)
        return 0;
    const Card lowestCounted(suit, ECardRank(RankCount - count));
    // With a count of 3 the ace, king and queen qualify, so ace, queen and five give 2.
    return (cards.Only(suit) - CardSet::Below(lowestCounted)).Count();
}

void AddTopCards(const BidView& view, PlayerBidContext& context) {
    for (ECardSuit suit : AllSuits) {
        const int length = view.Own.Only(suit).Count();
        // Side suits count only as long as both opponents must follow. Ace, king, queen and two
        // low hearts against holdings of 3 and 2 give two rounds, so only the ace and king count.
        // Spades cannot be ruffed and go by length alone.
        const int rounds = suit == ECardSuit::Spades ? length : std::min(length, view.SafeRounds(suit));
        context.Method1 += CountTopCards(view.Own, suit, rounds);
    }
}

void AddSpades(const BidView& view, PlayerBidContext& context) {
    const CardSet spades = view.Own.Only(ECardSuit::Spades);
    for (CardSet left = spades; !left.IsEmpty(); left.Remove(left.Lowest())) {
        const ECardRank rank = left.Lowest().Rank();
        // The ace adds 1, and each rank below it a thirteenth less, so the king adds 12/13.
        context.Method3 += 1 - (Value(ECardRank::Ace) - Value(rank)) / double{RankCount};
        context.Method2 += rank < ECardRank::Ten ? 0.4 : 1.0;
    }
    if (spades.Count() < kLongSpades)
        return;
    const int first = view.Opponents[0].Only(ECardSuit::Spades).Count();
    const int second = view.Opponents[1].Only(ECardSuit::Spades).Count();
    // Five spades against 3 and 2 leave 5 - 3 - 1 = 1 extra trick. When the first opponent has
    // none, the second one's spades are subtracted in full.
    const double surplus = first > 0 ? spades.Count() - first - 0.5 * second : spades.Count() - second;
    context.Method3 += std::max(surplus, 0.0);
}

// A king behind the partner's ace is worth less for every spade that could ruff it.
double GuardedKingValue(const BidView& view, ECardSuit suit) {
    int ruffingSpades = 0;
    for (CardSet opponent : view.Opponents)
        if (opponent.Only(suit).Count() <= 1)
            ruffingSpades += opponent.Only(ECardSuit::Spades).Count();
    // An opponent with at most one card of the suit can ruff its second round, where the king
    // would follow the ace. Three such spades leave 0.3; the lower bound of 1 avoids dividing by
    // zero, so none or one leaves 0.9.
    return 0.9 / std::max(ruffingSpades, 1);
}

void AddSideHonours(const BidView& view, EBidEstimate style, PlayerBidContext& context) {
    for (ECardSuit suit : SideSuits) {
        const Card ace(suit, ECardRank::Ace);
        const bool hasKing = view.Own.Contains(Card(suit, ECardRank::King));
        if (view.Own.Contains(ace)) {
            // Round 1 stands for the ace and round 2 for the king. Method2 counts both regardless,
            // but Method3 only while both opponents can follow: with one safe round, ace and king
            // add 2 and 1.
            for (int honour = 1; honour <= (hasKing ? 2 : 1); ++honour) {
                context.Method2 += 1;
                context.Method3 += view.SafeRounds(suit) >= honour ? 1 : 0;
            }
        } else if (hasKing && view.Own.Only(suit).Count() >= 2) {
            // The king has a second card beside it here, so it need not be played in the first
            // round.
            const bool partnerHasAce = view.Partner.Contains(ace);
            if (partnerHasAce || style == EBidEstimate::DeckAnalysis)
                context.Method2 += 0.5;
            if (partnerHasAce)
                context.Method3 += GuardedKingValue(view, suit);
        }
    }
}

bool PassesNilTest(CardSet own, EBidEstimate style, const PlayerBidContext& context) {
    // At the table a jack in a side suit already rules out nil; in the deck analysis only a king
    // or an ace does.
    const ECardRank highestSideRank = style == EBidEstimate::Table ? ECardRank::Ten : ECardRank::Queen;
    CardSet tooHigh = CardSet::Above(Card(ECardSuit::Spades, ECardRank::Nine));
    for (ECardSuit suit : SideSuits)
        tooHigh = tooHigh | CardSet::Above(Card(suit, highestSideRank));
    return own.Only(ECardSuit::Spades).Count() <= kMostSpadesForNil && (own & tooHigh).IsEmpty() &&
           (style == EBidEstimate::DeckAnalysis || context.Method1 == 0);
}

double ErrorOf(const Contexts& contexts, Method method) {
    double sum = 0;
    for (const PlayerBidContext& context : contexts)
        sum += context.*method;
    return std::abs(1 - sum / SeatCount / HandSize);
}

// The three methods, the most trusted for this deal first.
std::array<Method, 3> RankMethods(const Contexts& contexts) {
    constexpr Method first = &PlayerBidContext::Method1;
    constexpr Method second = &PlayerBidContext::Method2;
    constexpr Method third = &PlayerBidContext::Method3;
    const double error1 = ErrorOf(contexts, first);
    const double error2 = ErrorOf(contexts, second);
    const double error3 = ErrorOf(contexts, third);
    if (error1 < error2 && error1 < error3)
        return {first, second, third};
    if (error3 < error2 && error3 < error1)
        return {third, second, first};
    // Also the order when errors tie for the least, since both tests above are strict.
    return {second, third, first};
}

} // namespace

Contexts EvaluateHands(const SeatCards& hands, EBidEstimate style) {
    Contexts contexts;
    for (int seat : AllSeats) {
        const BidView view = ViewFrom(hands, seat, style);
        PlayerBidContext& context = contexts[seat - 1];
        AddTopCards(view, context);
        AddSpades(view, context);
        AddSideHonours(view, style, context);
        context.CanBidNil = PassesNilTest(view.Own, style, context);
    }
    // Needs the contexts of all four hands, so it cannot move into the loop above.
    const auto [best, middle, worst] = RankMethods(contexts);
    for (PlayerBidContext& context : contexts) {
        // The weights add up to 1, so the score stays on the scale of tricks: 4, 3 and 2 from best
        // to worst give 1.8 + 0.9 + 0.5 = 3.2, which rounds to 3.
        context.FinalScore = 0.25 * context.*worst + (0.3 * context.*middle + 0.45 * context.*best);
        // nearbyint takes halves to the even neighbour.
        context.RoundedBid = context.CanBidNil ? 0 : static_cast<int>(std::nearbyint(context.FinalScore));
    }
    return contexts;
}

SeatBids GetBids(const SeatCards& hands, EBidEstimate style) {
    SeatBids bids;
    std::ranges::transform(EvaluateHands(hands, style), bids.begin(), [](const PlayerBidContext& context) {
        // Estimates of 5 and 6 both become a bid of 5, and 7 becomes 6.
        return Bid(context.RoundedBid > kHighestUnhedgedBid ? context.RoundedBid - 1 : context.RoundedBid);
    });
    return bids;
}

SeatBids GetBids(const GameState& game) {
    SeatCards hands;
    for (int seat : AllSeats)
        hands[seat - 1] = game.GetPlayer(seat).Hand.AsSet();
    return GetBids(hands);
}

Bid ChooseBid(const GameState& game, int seat, const SeatBids& estimates) {
    constexpr int perTrick = Team::PointsPerTrickBid;
    const int remaining = game.WinScore() - game.TeamOf(seat).GameStats().Score;
    // Covers a team at or past the winning score as well, where the remainder is zero or negative.
    // Even a nil estimate becomes 1 here.
    if (remaining <= perTrick)
        return Bid(1);
    // Rounds up, as a part of a trick's points still takes a whole trick: points worth two and a
    // half tricks need 3. A nil estimate passes the minimum below unchanged.
    const int tricksNeeded = (remaining + perTrick - 1) / perTrick;
    return Bid(std::min(estimates.at(seat - 1).Amount(), tricksNeeded));
}

} // namespace spades

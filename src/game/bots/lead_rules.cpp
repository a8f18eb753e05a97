/*
 * Picks the card that opens a trick. GetPlayForEmptyTrick tries four rules in order, and the first
 * to return something other than NotFound decides: a top side-suit card of the team, long spades
 * beside a nil partner, a low lead that should not hurt that partner, and the longest suit that
 * endangers no nil. If all four pass, it takes the lowest or highest card of the hand.
 */
#include "game/bots/rule_based_play.h"
#include "game/bots/seat_view.h"

namespace spades {
namespace {

constexpr int kLongSpades = 5;

bool Holds(const Player& player, ECardSuit suit) {
    return player.Hand.HasCardOfSameSuit(suit);
}

ECardRank LowestRank(const Player& player, ECardSuit suit) {
    return player.Hand.AsSet().Only(suit).Lowest().Rank();
}

// Does not ask whether spades are open yet, so a void opponent with a spade always counts as a
// ruffing risk.
bool CanRuff(const Player& player, ECardSuit suit) {
    return !Holds(player, suit) && Holds(player, ECardSuit::Spades);
}

// The search returns an index, so one is added to get the seat: index 2 is seat 3.
int SeatWithTopCard(const SeatView& view, ECardSuit suit) {
    return FindPlayerWithHighestCardOfSuit(view.Game, suit) + 1;
}

std::span<const ECardSuit> LeadableSuits(const SeatView& view) {
    return view.SpadesOpen() ? std::span<const ECardSuit>(AllSuits) : SideSuits;
}

// Cash a side-suit winner, or lead low to the partner's.
int LeadTopSideSuit(const SeatView& view) {
    for (ECardSuit suit : SideSuits) {
        if (!Holds(view.Me, suit) || CanRuff(view.Left, suit) || CanRuff(view.Right, suit))
            continue;
        const int holder = SeatWithTopCard(view, suit);
        // This tests the bid itself, so a nil that is already broken still rules out cashing the
        // top card.
        if (holder == view.Me.ID && !view.Me.Bid.IsNil())
            return view.Hand.GetIndexOfHighestCardOfSuit(suit);
        // The holder can also be this seat when it bid nil itself; it then leads its lowest card
        // of the suit.
        if (TeamIdOf(holder) == view.Me.TeamID() && !view.Partner.Bid.IsNil())
            return view.Hand.GetIndexOfLowestCardOfSuit(suit);
    }
    return Hand::NotFound;
}

// Compares lowest cards because the callers lead this seat's lowest. The seat must hold the suit,
// which both callers make sure of first.
bool PartnerCanDuck(const SeatView& view, ECardSuit suit) {
    return !Holds(view.Partner, suit) || LowestRank(view.Partner, suit) < LowestRank(view.Me, suit);
}

// Whether an opponent has no card of the suit below the partner's lowest.
bool OpponentMustCoverPartner(const SeatView& view, ECardSuit suit) {
    // Runs only after PartnerCanDuck has failed, so the partner does hold the suit. With the
    // partner's lowest a 6 and the opponent's a 9, the opponent has to play above the 6.
    const auto mustCover = [&](const Player& opponent) {
        return Holds(opponent, suit) && LowestRank(opponent, suit) > LowestRank(view.Partner, suit);
    };
    return mustCover(view.Left) || mustCover(view.Right);
}

int LeadLongSpadesBesideNil(const SeatView& view) {
    constexpr ECardSuit spades = ECardSuit::Spades;
    if (!view.Partner.HasUnbrokenNil() || !view.SpadesOpen() || view.Hand.GetSuitCount(spades) < kLongSpades)
        return Hand::NotFound;
    // True when exactly one opponent holds spades, not when both or neither do.
    const bool oneOpponentHasSpades = Holds(view.Left, spades) != Holds(view.Right, spades);
    if (PartnerCanDuck(view, spades) || (oneOpponentHasSpades && OpponentMustCoverPartner(view, spades)))
        return view.Hand.GetIndexOfLowestCardOfSuit(spades);
    return Hand::NotFound;
}

int LeadSafelyBesideNil(const SeatView& view) {
    if (!view.Partner.HasUnbrokenNil())
        return Hand::NotFound;
    // The first suit that fits is taken, whatever its length.
    for (ECardSuit suit : LeadableSuits(view))
        if (Holds(view.Me, suit) && (PartnerCanDuck(view, suit) || OpponentMustCoverPartner(view, suit)))
            return view.Hand.GetIndexOfLowestCardOfSuit(suit);
    return Hand::NotFound;
}

int LeadLongestSuit(const SeatView& view) {
    int choice = Hand::NotFound;
    int longest = 0;
    for (ECardSuit suit : LeadableSuits(view)) {
        const int holder = SeatWithTopCard(view, suit);
        const bool endangersNil = (holder == view.Me.ID && view.Me.Bid.IsNil()) ||
                                  (holder == view.Partner.ID && view.Partner.HasUnbrokenNil());
        // The strict comparison lets the earlier suit win a tie, and starting from zero leaves out
        // suits the seat doesn't hold.
        if (!endangersNil && view.Hand.GetSuitCount(suit) > longest) {
            longest = view.Hand.GetSuitCount(suit);
            choice = view.Hand.GetIndexOfLowestCardOfSuit(suit);
        }
    }
    return choice;
}

} // namespace

int FindPlayerWithHighestCardOfSuit(const GameState& game, ECardSuit suit) {
    const auto topRank = [&](int seat) { return game.GetPlayer(seat).Hand.GetHighestCardOfSuit(suit).Rank(); };
    return std::ranges::max(AllSeats, {}, topRank) - 1;
}

int GetPlayForEmptyTrick(const GameState& game, int seat) {
    const SeatView view(game, seat);
    for (const auto rule : {LeadTopSideSuit, LeadLongSpadesBesideNil, LeadSafelyBesideNil, LeadLongestSuit})
        if (const int index = rule(view); index != Hand::NotFound)
            return index;
    return view.Me.HasUnbrokenNil() ? view.Hand.GetIndexOfLowestCardOverall()
                                    : view.Hand.GetIndexOfHighestCardOverall();
}

} // namespace spades

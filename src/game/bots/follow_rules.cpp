/*
 * Picks the card for a seat that does not lead, through a fixed cascade in which the first
 * matching situation decides. The seat's own nil comes first, then a nil partner who is winning,
 * then a bid already made, then a partner who holds the trick, and last the fight for the trick.
 * The lead and the current winner are read throughout, so the trick must already hold a card.
 */
#include "game/bots/rule_based_play.h"
#include "game/bots/seat_view.h"

namespace spades {
namespace {

// The rules for a seat that plays second, third or last. Each returns a position in the seat's hand.
class FollowRules : SeatView {
public:
    using SeatView::SeatView;

    int Choose() const {
        if (Me.HasUnbrokenNil())
            return Duck();
        const bool partnerWinning = Winner().ID == Partner.ID;
        // A nil partner who is winning has to be overtaken, so the seat plays high whenever it can
        // beat that card.
        if (partnerWinning && Partner.HasUnbrokenNil())
            return CanBeat(Me, WinningCard()) ? PlayHigh() : PlayLow();
        if (BidMade())
            return Duck();
        if (partnerWinning)
            return SupportPartner();
        return Follows(Me) ? ContestInSuit() : ContestWithTrump();
    }

private:
    bool Follows(const Player& player) const { return player.Hand.HasCardOfSameSuit(LeadSuit()); }
    static bool HasSpades(const Player& player) { return player.Hand.HasCardOfSameSuit(ECardSuit::Spades); }
    bool CanBeat(const Player& player, Card card) const { return player.Hand.CanBeatCard(card, SpadesOpen()); }
    Card Highest(const Player& player) const { return player.Hand.GetHighestCardOfSuit(LeadSuit()); }
    Card Lowest(const Player& player) const { return player.Hand.AsSet().Only(LeadSuit()).Lowest(); }
    // In second seat the partner still has to play, and plays last. In third or last seat the
    // partner's card already lies in the trick.
    bool IsSecond() const { return Trick.CardsPlayed() == 1; }
    bool IsLast() const { return Trick.CardsPlayed() == SeatCount - 1; }

    int Duck() const {
        return Hand.GetIndexOfHighestLowestPossibleCardOfSuit(Follows(Me) ? Trick.LeadCard() : WinningCard());
    }
    int PlayLow() const { return Hand.GetIndexOfLowestCardOverall(Trick.LeadCard()); }
    // Without the led suit, the lowest spade stands in for a high card.
    int PlayHigh() const { return Follows(Me) ? Hand.GetIndexOfHighestCardOfSuit(LeadSuit()) : Ruff(); }
    int Ruff() const { return Hand.GetIndexOfLowestCardOfSuit(ECardSuit::Spades); }
    int WinCheaply() const { return Hand.GetIndexOfHighEnoughCardOfSuit(WinningCard()); }

    // The partner holds the trick and the team needs it: step in only if the next seat could take it.
    int SupportPartner() const {
        if (IsLast() || !CanBeat(Left, WinningCard()))
            return PlayLow();
        // A high card helps only if it tops everything Left holds in the suit; otherwise it would
        // be wasted.
        if (Follows(Left))
            return CanBeat(Me, Highest(Left)) ? PlayHigh() : PlayLow();
        return !Follows(Me) && HasSpades(Me) ? Ruff() : PlayLow();
    }

    int ContestInSuit() const {
        // When a spade has ruffed another suit, no card of the led suit can win any more.
        if (!CanBeat(Me, WinningCard()) || WinningCard().Suit() != LeadSuit())
            return PlayLow();
        // The winner is an opponent here, so one with an unbroken nil is left to take the trick.
        if (IsLast())
            return Winner().HasUnbrokenNil() ? PlayLow() : WinCheaply();
        if (Follows(Left))
            return ShouldStayLowBeforeLeft() ? PlayLow() : PlayHigh();
        // Left can ruff whatever is played, so no more than needed is spent.
        if (HasSpades(Left))
            return WinCheaply();
        return IsSecond() && PartnerCanWinAbove(Me) ? PlayLow() : PlayHigh();
    }

    bool ShouldStayLowBeforeLeft() const {
        if (Left.HasUnbrokenNil()) {
            // If the winning card is a 9, this seat's lowest a 5 and Left's lowest a Jack, Left
            // must go over both and take the trick.
            const bool leftMustWin = std::max(WinningCard().Rank(), Lowest(Me).Rank()) < Lowest(Left).Rank();
            return leftMustWin || Winner().HasUnbrokenNil();
        }
        return Highest(Me).Rank() < Highest(Left).Rank() || (IsSecond() && CanBeat(Partner, Highest(Left)));
    }

    // Whether the partner can take the trick in the led suit, with a card above all of that player's.
    bool PartnerCanWinAbove(const Player& player) const {
        return Follows(Partner) && CanBeat(Partner, WinningCard()) && Highest(player).Rank() < Highest(Partner).Rank();
    }

    int ContestWithTrump() const {
        if (!HasSpades(Me) || !CanBeat(Me, WinningCard()) || (IsLast() && Winner().HasUnbrokenNil()))
            return PlayLow();
        // The partner must outrank Left's best card of the led suit or, if Left is void there,
        // Left must also have no spade to ruff with.
        const bool partnerWillWin =
            Follows(Left) ? PartnerCanWinAbove(Left) : !HasSpades(Left) && CanBeat(Partner, WinningCard());
        return IsSecond() && partnerWillWin ? PlayLow() : WinCheaply();
    }
};

} // namespace

int GetPlayForOngoingTrick(const GameState& game, int seat) {
    return FollowRules(game, seat).Choose();
}

} // namespace spades

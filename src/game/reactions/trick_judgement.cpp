/*
 * Decides who, if anyone, misplayed the current trick, by comparing the cards played with those
 * still in hand. FindBadPlayer checks the seats for a wasted high spade or an uncovered nil, and
 * turns to the winner's own choice only when that finds nobody. The first match takes the blame.
 */
#include "game/reactions/trick_judgement.h"

#include "game/bots/seat_view.h"

namespace spades {
namespace {

constexpr ECardSuit kSpades = ECardSuit::Spades;

// The high spade lost although a spade below the jack was at hand to lose instead.
bool WastedHighSpade(const SeatView& seat, Card card) {
    const CardSet lowSpades = seat.Hand.AsSet() & CardSet::Below(Card(kSpades, ECardRank::Jack));
    return !seat.Me.Bid.IsNil() && IsHighSpade(card) && seat.Winner().ID != seat.Me.ID && !lowSpades.IsEmpty();
}

// A nil took a trick that the partner could have covered. It is the nil who gets the blame.
bool WasLeftUncovered(const SeatView& seat) {
    if (!seat.Me.Bid.IsNil() || seat.Winner().ID != seat.Me.ID)
        return false;
    const Card winning = seat.WinningCard();
    const Card partners = seat.Trick.CardOf(seat.Partner.ID);
    const CardSet kept = seat.Partner.Hand.AsSet();
    const bool couldOvertake =
        !seat.Partner.Bid.IsNil() && partners.Suit() == winning.Suit() && !(kept & CardSet::Above(winning)).IsEmpty();
    // The partner did not follow suit, so a spade was allowed. If diamonds are led, the nil wins
    // with the ten and the partner discards a club, a spade still in the partner's hand means it
    // could have ruffed.
    const bool couldRuff = partners.Suit() != seat.LeadSuit() && !winning.IsSpade() && !kept.Only(kSpades).IsEmpty();
    return couldOvertake || couldRuff;
}

bool OvertookPartnerNeedlessly(const SeatView& winner) {
    const Card card = winner.WinningCard();
    const Card partners = winner.Trick.CardOf(winner.Partner.ID);
    const ECardSuit led = winner.LeadSuit();
    const CardSet kept = winner.Hand.AsSet();
    // The winner did not follow suit. Blame needs another suit in hand that could have been
    // discarded.
    if (card.Suit() != led)
        return IsHighSpade(card) && card.Rank() > partners.Rank() && kept.Only(led).IsEmpty() &&
               !kept.Without(kSpades).IsEmpty();
    return partners.Suit() == led && card.Rank() >= ECardRank::King && !(kept & CardSet::Below(partners)).IsEmpty();
}

bool IsBadWinner(const SeatView& winner) {
    // Only the last to play saw all the other cards before choosing.
    if (winner.Trick.Last() != winner.Me.ID)
        return false;
    const PlayedCard previous = GetPreviousWinnerID(winner.Trick);
    if (previous.PlayerID == winner.Partner.ID && OvertookPartnerNeedlessly(winner))
        return true;
    const CardSet spades = winner.Hand.AsSet().Only(kSpades);
    return winner.WinningCard() == Card(kSpades, ECardRank::Ace) && spades.Count() > 1 &&
           spades.Highest().Rank() > previous.Card.Rank();
}

} // namespace

PlayedCard GetPreviousWinnerID(const Trick& trick) {
    Trick without;
    // The first card is kept even if it won, because it sets the suit to follow. In that case the
    // leader is the result.
    for (const auto& [seat, card] : trick.Cards())
        if (without.IsEmpty() || seat != trick.Winner())
            without.PlayCard(seat, card);
    return without.GetCurrentWinnerId();
}

bool DidPlayerAPlayedBeforeB(const Trick& trick, int a, int b) {
    const auto order = trick.PlayOrder();
    return std::ranges::find(order, a) < std::ranges::find(order, b);
}

std::optional<int> FindBadPlayer(const GameState& game) {
    const Trick& trick = game.CurrentTrick();
    for (const auto& [seat, card] : trick.Cards())
        if (const SeatView view(game, seat); WastedHighSpade(view, card) || WasLeftUncovered(view))
            return seat;
    if (IsBadWinner(SeatView(game, trick.Winner())))
        return trick.Winner();
    return std::nullopt;
}

} // namespace spades

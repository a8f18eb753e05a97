/*
 * Holds the ways a behaviour tree can pick a card, as a table of a name, a test for the moment in
 * the trick and a choosing function. Run applies the test, calls the chooser and passes the card
 * through CheckedChoice. Choosers for a following seat mostly split the playable cards into
 * winners and losers with Candidates, then weigh them by which higher cards the seat has not seen.
 * A chooser that returns no card lets the tree go on to another branch.
 */
#include "game/bots/tree_actions.h"

#include "game/bots/bt_utils.h"
#include "game/bots/seat_view.h"

#include <fmt/core.h>

namespace spades {
namespace {

using Pick = std::optional<Card>;

Pick OrElse(Pick first, Pick second) {
    return first ? first : second;
}

template <typename Predicate>
CardList Where(const CardList& cards, Predicate keep) {
    CardList kept;
    for (Card card : cards)
        if (keep(card))
            kept.push_back(card);
    return kept;
}

CardList NonSpades(const CardList& cards) {
    return Where(cards, [](Card card) { return !card.IsSpade(); });
}

// The cards a following seat considers, split by whether they would take the trick as it stands. Every list keeps the
// order of the hand, which settles ties.
struct Candidates {
    explicit Candidates(const SeatView& view) : Candidates(view, view.Game.LegalPlays(view.Me.ID)) {}
    Candidates(const SeatView& view, const CardList& playable)
        : Playable(playable), Seen(BTUtils::SeenBy(view.Game, view.Me.ID)) {
        // Judged against the cards lying in the trick now; a winner may still be beaten by a seat
        // that plays later.
        for (Card card : Playable)
            (BTUtils::WouldWinTrick(card, view.Trick) ? Winners : Losers).push_back(card);
    }

    // Covers the case where the wanted group, such as the winners, is empty.
    Pick OrLowest(Pick pick) const { return pick ? pick : LowestOf(Playable); }

    // The lowest winner that nothing unseen can beat in its suit, else the lowest winner.
    Pick SafestWinner() const {
        // The seat's own and its partner's cards count as seen. With the Ace collected and the
        // King in the partner's hand, a Queen has nothing unseen above it.
        const CardList safe = Where(Winners, [this](Card card) { return BTUtils::AllHigherGone(card, Seen); });
        return LowestOf(safe.empty() ? Winners : safe);
    }

    Pick MostThreateningLoser() const {
        if (Losers.empty())
            return std::nullopt;
        // Threat counts the unseen higher cards, so a large number marks a card unlikely to win. A
        // 4 with seven unseen cards above it goes before a 9 with three; at equal threat the
        // higher rank goes.
        const auto weight = [this](Card card) { return std::pair(BTUtils::ComputeThreat(card, Seen), card.Rank()); };
        return std::ranges::max(Losers, {}, weight);
    }

    CardList Playable;
    CardList Winners;
    CardList Losers;
    CardSet Seen;
};

// Around a nil, spades are kept back until they are open.
Candidates NilCandidates(const SeatView& view) {
    const CardList legal = view.Game.LegalPlays(view.Me.ID);
    return {view, view.SpadesOpen() ? legal : NonSpades(legal)};
}

// Once the bid is made, further tricks are only bags, which matter when the game penalises them.
bool AvoidsBags(const SeatView& view) {
    return view.Game.SandbagPenalty() && view.BidMade();
}

Pick LeadForNilPartner(const SeatView& view, const CardList& leads) {
    const CardSet seen = BTUtils::SeenBy(view.Game, view.Me.ID);
    const CardSet partnerCards = view.Partner.Hand.AsSet();
    // Keeps the leads the partner can stay under or has no suit for.
    const CardList covering = Where(leads, [&](Card card) { return BTUtils::IsPartnerSafe(card, partnerCards); });
    // First choice is a covering card that no unseen card of its suit can top, so the trick is
    // likely to stay off the partner.
    if (const Pick winner = LowestOf(Where(covering, [&](Card card) { return BTUtils::AllHigherGone(card, seen); })))
        return winner;
    const CardList sideLeads = NonSpades(covering);
    const CardList middling = Where(sideLeads, [](Card card) { return card.Rank() <= ECardRank::Jack; });
    // From side cards 5, 9 and King this leads the 9. From Queen and King, both above a Jack, it
    // leads the Queen.
    return OrElse(HighestOf(middling), LowestOf(sideLeads));
}

Pick MakeFirstPlay(const SeatView& view) {
    const CardSet legal = view.Game.LegalCards(view.Me.ID);
    const CardList leads = view.Hand.CardsIn(legal);
    if (view.Partner.HasUnbrokenNil())
        if (const Pick lead = LeadForNilPartner(view, leads))
            return lead;
    // Each card is weighed by how many legal cards share its suit. On a tie the suit of the card
    // that comes first in the hand is chosen, and its lowest card is led.
    const Card ofLongestSuit = std::ranges::max(leads, {}, [&](Card card) { return legal.Only(card.Suit()).Count(); });
    return legal.Only(ofLongestSuit.Suit()).Lowest();
}

Pick MakeFirstPlayNil(const SeatView& view) {
    const CardSet seen = BTUtils::SeenBy(view.Game, view.Me.ID);
    CardSet bestSuit;
    // Starts below zero so that a held suit with no seen card under its lowest still qualifies.
    int mostSeenBelow = -1;
    for (ECardSuit suit : SideSuits) {
        const CardSet held = view.Hand.AsSet().Only(suit);
        if (held.IsEmpty())
            continue;
        // If the lowest held card is a 5 and the 3 and 4 have been seen, the suit scores 2. An
        // equal score keeps the earlier suit.
        if (const int seenBelow = (CardSet::Below(held.Lowest()) & seen).Count(); seenBelow > mostSeenBelow) {
            mostSeenBelow = seenBelow;
            bestSuit = held;
        }
    }
    // No side suit is held, so the hand is all spades.
    if (bestSuit.IsEmpty())
        return view.Hand.GetCardAtIndex(view.Hand.GetIndexOfLowestCardOverall());
    const CardList cards = view.Hand.CardsIn(bestSuit);
    return OrElse(LowestOf(Where(cards, [&](Card card) { return BTUtils::AllHigherGone(card, seen); })),
                  bestSuit.Lowest());
}

Pick MakeSecondPlay(const SeatView& view) {
    const Candidates cards(view);
    if (const Pick winner = LowestOf(NonSpades(cards.Winners)))
        return winner;
    // Any winner left at this point is a spade. It is saved when the bid is made and there is a
    // loser to play instead.
    if (cards.Winners.empty() || (view.BidMade() && !cards.Losers.empty()))
        return cards.MostThreateningLoser();
    return LowestOf(cards.Winners);
}

Pick MakeThirdPlayLosing(const SeatView& view) {
    const Candidates cards(view);
    // While tricks are wanted, Left can still play over this card, so a winner with nothing unseen
    // above it is preferred.
    return cards.OrLowest(AvoidsBags(view) ? HighestOf(cards.Losers) : cards.SafestWinner());
}

Pick MakeThirdPlayWinning(const SeatView& view) {
    if (!view.TeamIsWinning())
        return std::nullopt;
    const Candidates cards(view);
    // Left is the last to play, so its hand alone tells whether the partner's card can still be
    // beaten.
    const bool threatened =
        view.Left.Hand.CanBeatCard(view.WinningCard(), BTUtils::IsSpadesUnlocked(view.Game, view.Left.ID));
    return cards.OrLowest(threatened && !AvoidsBags(view) ? cards.SafestWinner() : LowestOf(cards.Losers));
}

Pick MakeLastPlay(const SeatView& view) {
    const Candidates cards(view);
    if (view.TeamIsWinning())
        return cards.OrLowest(AvoidsBags(view) ? cards.MostThreateningLoser() : LowestOf(cards.Losers));
    // Nobody plays after this seat, so the lowest winner is enough.
    return cards.Winners.empty() ? cards.MostThreateningLoser() : LowestOf(cards.Winners);
}

Pick PlayCardNil(const SeatView& view) {
    const Candidates cards = NilCandidates(view);
    if (view.Hand.HasCardOfSameSuit(view.LeadSuit()))
        return cards.OrLowest(HighestOf(cards.Losers));
    if (const Pick dump = HighestOf(NonSpades(cards.Playable)))
        return dump;
    // Only spades are left here; the one with the most unseen cards above it is the least likely
    // to win.
    return std::ranges::max(cards.Playable, {}, [&](Card card) { return BTUtils::ComputeThreat(card, cards.Seen); });
}

Pick TrySavePartner(const SeatView& view) {
    if (view.Winner().ID != view.Partner.ID || !view.Partner.Bid.IsNil())
        return std::nullopt;
    const Candidates cards = NilCandidates(view);
    const bool isLast = view.Trick.CardsPlayed() == SeatCount - 1;
    // In last seat the lowest winner is enough. In third seat Left still follows, so a card that
    // is harder to beat is preferred.
    return cards.OrLowest(isLast ? LowestOf(cards.Winners) : cards.SafestWinner());
}

Pick PlayLowestCard(const SeatView& view) {
    // The table allows this action on an empty trick, but there is no lead card to read then.
    if (view.Trick.IsEmpty())
        return std::nullopt;
    return view.Hand.GetCardAtIndex(view.Hand.GetIndexOfLowestCardOverall(view.Trick.LeadCard()));
}

// With one argument the count must match exactly: AfterCards<2> is the third seat, AfterCards<2,
// 3> the third or last.
template <int Fewest, int Most = Fewest>
bool AfterCards(const SeatView& view) {
    return view.Trick.CardsPlayed() >= Fewest && view.Trick.CardsPlayed() <= Most;
}

template <int Fewest, int Most = Fewest>
bool NilAfterCards(const SeatView& view) {
    return view.Me.Bid.IsNil() && AfterCards<Fewest, Most>(view);
}

constexpr TreeAction kActions[] = {
    {"MakeFirstPlay", AfterCards<0>, MakeFirstPlay},
    {"MakeFirstPlayNil", NilAfterCards<0>, MakeFirstPlayNil},
    {"MakeSecondPlay", AfterCards<1>, MakeSecondPlay},
    {"MakeThirdPlayLosing", AfterCards<2>, MakeThirdPlayLosing},
    {"MakeThirdPlayWinning", AfterCards<2>, MakeThirdPlayWinning},
    {"MakeLastPlay", AfterCards<3>, MakeLastPlay},
    {"PlayCardNil", NilAfterCards<1, SeatCount>, PlayCardNil},
    {"TrySavePartner", AfterCards<2, 3>, TrySavePartner},
    {"PlayLowestCard", AfterCards<0, SeatCount>, PlayLowestCard},
};

} // namespace

BotChoice TreeAction::Run(const GameState& game, int myPlayerID, SeededRandom& random) const {
    // BotTree passes -1 when a node has no MyPlayerID; that ends here without a card or a fault.
    if (!BTUtils::IsPlayerIdValid(myPlayerID))
        return {};
    const SeatView view(game, myPlayerID);
    if (!IsAllowed(view))
        return {std::nullopt, {fmt::format("[AI] {} - Illegal action.", Name)}};
    // Must come before Choose, since several choosers take the maximum of a card list, which is
    // undefined for an empty one.
    if (view.Hand.GetSize() == 0)
        return {std::nullopt, {fmt::format("[Game] {} - NullException. The hand is empty.", Name)}};
    const Pick card = Choose(view);
    if (!card)
        return {};
    BotChoice choice = CheckedChoice(game, myPlayerID, view.Hand.GetIndexOfCard(*card), Name, random);
    // CheckedChoice begins its faults with the action's name, so the result reads like "[AI]
    // MakeLastPlay - Illegal card".
    for (std::string& fault : choice.Faults)
        fault.insert(0, "[AI] ");
    return choice;
}

std::span<const TreeAction> TreeActions() {
    return kActions;
}

} // namespace spades

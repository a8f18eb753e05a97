#pragma once

#include "game/rules/game_state.h"

// The card counting shared by the behaviour tree's actions. A bot has seen its own hand, its partner's hand and the
// collected tricks; cards lying in the current trick count as unseen.
namespace spades::BTUtils {

inline bool IsPlayerIdValid(int playerID) {
    return IsSeat(playerID);
}

inline bool IsSpadesUnlocked(const GameState& game, int playerID) {
    return IsSeat(playerID) && game.IsSpadesUnlocked(playerID);
}

inline bool WouldWinTrick(Card card, const Trick& trick) {
    return trick.WouldBeWonBy(card);
}

inline CardSet SeenBy(const GameState& game, int seat) {
    return game.GetPlayer(seat).Hand.AsSet() | game.GetPlayer(PartnerOf(seat)).Hand.AsSet() | game.DiscardedSet();
}

inline bool ContainsCard(CardSet cards, Card card) {
    return cards.Contains(card);
}

inline int CountUnseenHigherCards(Card card, CardSet seen) {
    return (CardSet::Above(card) - seen).Count();
}
inline bool AllHigherGone(Card card, CardSet seen) {
    return (CardSet::Above(card) - seen).IsEmpty();
}
inline int ComputeThreat(Card card, CardSet seen) {
    return CountUnseenHigherCards(card, seen);
}

// Whether a nil partner can stay under the card, or has none of its suit.
inline bool IsPartnerSafe(Card card, CardSet partnerCards) {
    return partnerCards.Only(card.Suit()).IsEmpty() || !(partnerCards & CardSet::Below(card)).IsEmpty();
}

} // namespace spades::BTUtils

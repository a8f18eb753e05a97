/*
 * Collects the cards of one trick and keeps the winning one up to date, so that asking for the
 * winner needs no replay of the cards. Find is the lookup behind both CardOf and HasPlayed, and
 * HasPlayed guards PlayCard against a second card from a seat.
 */
#include "game/rules/trick.h"

#include <fmt/core.h>

namespace spades {

void Trick::PlayCard(int playerID, Card card) {
    if (HasPlayed(playerID))
        throw std::logic_error("The seat has already played to this trick.");
    // The comparison is with the cards already down, so it comes before the push. WouldBeWonBy is
    // false for a lead, which therefore needs IsEmpty to become the best card.
    if (IsEmpty() || WouldBeWonBy(card))
        _Best = {playerID, card};
    _Cards.push_back({playerID, card});
}

FixedList<int, SeatCount> Trick::PlayOrder() const {
    FixedList<int, SeatCount> seats;
    for (const PlayedCard& played : _Cards)
        seats.push_back(played.PlayerID);
    return seats;
}

const PlayedCard* Trick::Find(int playerID) const {
    for (const PlayedCard& played : _Cards)
        if (played.PlayerID == playerID)
            return &played;
    return nullptr;
}

bool Trick::HasPlayed(int playerID) const {
    return Find(playerID) != nullptr;
}

Card Trick::CardOf(int playerID) const {
    const PlayedCard* played = Find(playerID);
    if (!played)
        throw std::out_of_range("The seat has not played to this trick.");
    return played->Card;
}

int Trick::GetCardCountOfSuit(ECardSuit suit) const {
    return static_cast<int>(
        std::ranges::count_if(_Cards, [suit](const PlayedCard& played) { return played.Card.Suit() == suit; }));
}

std::string Trick::ToString() const {
    std::string text;
    for (const PlayedCard& played : _Cards)
        text += fmt::format("P{} {}   ", played.PlayerID, played.Card.ToString());
    return text;
}

} // namespace spades

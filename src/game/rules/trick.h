#pragma once

#include "game/rules/card.h"
#include "game/rules/seats.h"

namespace spades {

struct PlayedCard {
    int PlayerID = -1;
    spades::Card Card{};

    bool operator==(const PlayedCard&) const = default;
};

// The cards on the table, in the order they were played, and who is winning them.
class Trick {
public:
    // A seat plays to a trick once.
    void PlayCard(int playerID, Card card);

    const FixedList<PlayedCard, SeatCount>& Cards() const { return _Cards; }
    FixedList<int, SeatCount> PlayOrder() const;
    int CardsPlayed() const { return _Cards.size(); }
    bool IsEmpty() const { return _Cards.empty(); }
    bool IsFull() const { return _Cards.size() == SeatCount; }
    bool IsComplete() const { return IsFull(); }
    bool HasPlayed(int playerID) const;
    int GetCardCountOfSuit(ECardSuit suit) const;

    // Seat ids: the lead is 0 while the trick is empty, the last player and the winner until it is complete.
    int Lead() const { return IsEmpty() ? 0 : _Cards.front().PlayerID; }
    int Last() const { return IsFull() ? _Cards.back().PlayerID : 0; }
    int Winner() const { return IsFull() ? _Best.PlayerID : 0; }

    // These two throw when there is no such card.
    Card LeadCard() const { return _Cards.front().Card; }
    Card CardOf(int playerID) const;

    // The best card so far and its seat; seat -1 for an empty trick.
    PlayedCard GetCurrentWinnerId() const { return _Best; }

    // Whether the card would beat everything played so far. A lead has nothing to beat.
    bool WouldBeWonBy(Card card) const {
        if (IsEmpty())
            return false;
        const ECardSuit led = LeadCard().Suit();
        return Card::GetCardValue(card, led) > Card::GetCardValue(_Best.Card, led);
    }

    std::string ToString() const;

    bool operator==(const Trick&) const = default;

private:
    const PlayedCard* Find(int playerID) const;

    FixedList<PlayedCard, SeatCount> _Cards;
    PlayedCard _Best;
};

} // namespace spades

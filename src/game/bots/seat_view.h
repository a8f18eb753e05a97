#pragma once

#include "game/rules/game_state.h"

namespace spades {

// The table as one seat sees it while choosing a card. Bots play with open hands.
struct SeatView {
    SeatView(const GameState& game, int seat)
        : Game(game),
          Trick(game.CurrentTrick()),
          Me(game.GetPlayer(seat)),
          Left(game.GetPlayer(NextSeat(seat))),
          Partner(game.GetPlayer(PartnerOf(seat))),
          Right(game.GetPlayer(NextSeat(PartnerOf(seat)))),
          Hand(Me.Hand) {}

    bool SpadesOpen() const { return Game.IsSpadesUnlocked(Me.ID); }
    bool BidMade() const { return Game.TeamOf(Me.ID).HasMadeBid(); }

    // These need a card in the trick.
    ECardSuit LeadSuit() const { return Trick.LeadCard().Suit(); }
    Card WinningCard() const { return Trick.GetCurrentWinnerId().Card; }
    const Player& Winner() const { return Game.GetPlayer(Trick.GetCurrentWinnerId().PlayerID); }
    bool TeamIsWinning() const { return Winner().TeamID() == Me.TeamID(); }

    const GameState& Game;
    const spades::Trick& Trick;
    const Player& Me;
    const Player& Left; // plays next
    const Player& Partner;
    const Player& Right;
    const spades::Hand& Hand;
};

} // namespace spades

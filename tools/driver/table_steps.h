#pragma once

#include "driver/driver.h"
#include "game/flow/game_store.h"

// The steps by which a test or a picture gets to a given moment of a game.
namespace spades::TableSteps {

inline Game& CurrentGame() {
    return GameStore::Instance()->Game();
}

// Starts the application and a game, as a player who needs no explanations. The cards are yet to be dealt.
void SitDown(Driver& app, EGameMode mode = EGameMode::Relaxed);
// Restarts as a player who has had the gift that would cover the table in the second session.
void RestartWithoutGift(Driver& app);
void WaitForPhase(Driver& app, EGamePhase phase);
void WaitForBidTurn(Driver& app);
// Waits for the player's turn to bid, and bids what is suggested.
void TakeSuggestedBid(Driver& app);
// Until the player's legal cards have risen.
void WaitForTurn(Driver& app);
// Starts the application and plays up to the player's first turn: the backdrop for a picture of a popup.
void StartAtFirstTurn(Driver& app);
// Waits for the player's turn and taps the first legal card.
Card PlayAnyCard(Driver& app);
// Plays on until it is the player's turn with that many cards in the trick.
void PlayUntilTrickHolds(Driver& app, int cards);

} // namespace spades::TableSteps

/*
 * Takes the mode from the running game, if there is one, and dispatches the event that starts the
 * next.
 */
#include "progression/weekly/widgets/challenge_game.h"

#include "game/flow/game_store.h"

namespace spades {

void StartChallengeGame(EGameOrigin origin) {
    const Game* game = GameStore::RunningGame();
    const bool relaxed = game && game->GameMode() == EGameMode::Relaxed;
    Dispatcher::Dispatch(StartNewGameEvent{relaxed ? EGameMode::Relaxed : EGameMode::Competitive, origin});
}

} // namespace spades

#include "progression/weekly/widgets/challenge_game.h"

#include "game/flow/game_store.h"

namespace spades {

void StartChallengeGame(EGameOrigin origin) {
    const GameStore* store = GameStore::Instance();
    const bool relaxed = store && store->HasGame() && store->Game().GameMode() == EGameMode::Relaxed;
    Dispatcher::Dispatch(StartNewGameEvent{relaxed ? EGameMode::Relaxed : EGameMode::Competitive, origin});
}

} // namespace spades

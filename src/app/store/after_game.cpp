/*
 * Picks the screen that follows a game from the app store's state, falling back to the menu when
 * any condition for the leagues fails.
 */
#include "app/store/after_game.h"

#include "app/store/spades_store.h"
#include "game/flow/game.h"
#include "progression/leagues/model/league_looks.h"
#include "progression/levels/level_manager.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {

void LeaveFinishedGame() {
    SpadesStore& store = *SpadesStore::Instance();
    const bool competitive = store.CurrentGame() && store.CurrentGame()->GameMode() == EGameMode::Competitive;
    // The exchange empties the payload as it is handed over, so one climb is shown once.
    if (competitive && store.UILeaguesPayload && LevelManager::Instance().CurrentLvl() >= kLeaguesLevel)
        PushScreen(ScreenIDs::Leagues, Layers::Leagues, *std::exchange(store.UILeaguesPayload, std::nullopt));
    else
        PushScreen(ScreenIDs::Menu, Layers::Menu);
}

} // namespace spades

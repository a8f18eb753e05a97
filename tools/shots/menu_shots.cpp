/*
 * Stages the menu, the store and the two screens for a player who has run short, all over a table
 * in play. OpenOverTable sets the level, the record and the balances before it opens the screen,
 * so that it opens on those figures.
 */
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "progression/levels/level_manager.h"
#include "shots/shot.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

void OpenOverTable(Driver& app, ScreenID screen, int layer, int diamonds, int wands) {
    TableSteps::StartAtFirstTurn(app);
    LevelManager::Instance().Debug_SetLevel(12);
    // The level comes first, because the experience is worked out from what the next level needs.
    // Three fifths of that fills the bar part-way.
    LevelManager::Instance().AddXP(LevelManager::Instance().XpToNextLvl() * 3 / 5);
    // Rounds 0, 3, 6 and so on up to 147 pass false: 50 of the 148, which leaves 98 that pass
    // true.
    for (int round = 0; round < 148; ++round)
        Tamsel::IncrementRounds(round % 3 != 0);
    Tamsel::Diamonds().Set(diamonds);
    Tamsel::MagicWands().Set(wands);
    app.Open(screen, layer);
    app.Advance(1);
}

const Shot menu("UIMainMenuScreen", [](Driver& app) { OpenOverTable(app, ScreenIDs::Menu, Layers::Menu, 1240, 3); });

const Shot store("UIStoreScreen", [](Driver& app) { OpenOverTable(app, ScreenIDs::Store, Layers::Store, 1240, 3); });

const Shot buying("UIStoreScreen-buying", [](Driver& app) {
    OpenOverTable(app, ScreenIDs::Store, Layers::Store, 1240, 3);
    app.Tap("Buy");
    app.Advance(0.55);
});

const Shot noDiamonds("UINoCoinsScreen",
                      [](Driver& app) { OpenOverTable(app, ScreenIDs::NoCoinsScreen, Layers::AboveMenu, 35, 3); });

const Shot noWands("UINoMagicWandsScreen", [](Driver& app) {
    OpenOverTable(app, ScreenIDs::NoMagicWandsScreen, Layers::NoMagicWands, 240, 0);
});

} // namespace
} // namespace spades

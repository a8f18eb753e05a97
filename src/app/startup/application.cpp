/*
 * Sets up one run of the game: it installs the services in the world, registers the screens,
 * defines two scenes and loads the first. That scene carries the splash and the bootstrapper,
 * which loads the second when its steps are done. Start-up counts as over once the first scene is
 * no longer loaded.
 */
#include "app/startup/application.h"

#include "app/debug/debug_console.h"
#include "app/startup/bootstrapper.h"
#include "app/startup/screen_table.h"
#include "app/store/spades_store.h"
#include "base/log.h"
#include "engine/display.h"
#include "engine/scene.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/persistence/save_journal.h"
#include "platform/device.h"
#include "progression/goals/goals_manager.h"
#include "table/cards/table_renderer.h"
#include "ui/dialogs/save_failure_notice.h"

namespace spades {
namespace {

WorldOptions Sized(WorldOptions world, const Options& options) {
    world.Width = options.Width;
    world.Height = options.Height;
    world.FirstTemplate = {std::string(DataConstants::ScreensBundle), "Splash"};
    return world;
}

void BuildGameScene(const Node& root) {
    // A failure of the goals is logged, and the table is still built.
    TryOrLog(GoalsManager::Instance);
    TableRenderer& table = TableRenderer::Create(root);
    if (SpadesStore* app = SpadesStore::Instance())
        app->RegisterObserver(&table);
}

} // namespace

Application::Application(const Options& options, WorldOptions worldOptions) : _World(Sized(worldOptions, options)) {
    World::Install<Device>(options);
    World::Install<SaveJournal>();
    World::Install<SaveFailureNotice>();
    // A headless run has no window to give an icon.
    if (!_World.IsHeadless())
        Display::SetWindowIcon("ui/pictures/app-icon");
    RegisterScreens();
    DebugConsole::Install();
    Scene().Define("Bootstrap", [](const Node& root) {
        AddToNew<Bootstrapper>(InstantiatePaintingAhead(DataConstants::ScreensBundle, "Splash", root));
    });
    Scene().Define("Spades", BuildGameScene);
    // Comes last, as the bootstrapper relies on the services, the screens and the "Spades" scene
    // defined above.
    Scene().LoadAdditive("Bootstrap");
}

bool Application::HasStarted() {
    return !Scene().IsLoaded("Bootstrap");
}

} // namespace spades

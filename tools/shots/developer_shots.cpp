/*
 * Stages the developer console and the pages reached from it. The shots differ only in the
 * controls they tap, and OpenConsole does the rest.
 */
#include "app/model/developer_access.h"
#include "driver/table_steps.h"
#include "shots/shot.h"

namespace spades {
namespace {

void OpenConsole(Driver& app, std::initializer_list<const char*> taps) {
    TableSteps::StartAtFirstTurn(app);
    // Raised directly, without a visit to the gate screen. The taps act on what this opens, so it
    // has to come first.
    World::Get<DeveloperAccess>().OnGranted.Raise();
    // The taps run in list order, each on what the one before brought up.
    for (const char* control : taps)
        app.Tap(control);
    app.Advance(0.5);
}

const Shot console("DebugConsole", [](Driver& app) { OpenConsole(app, {}); });
const Shot handle("DebugConsole-closed", [](Driver& app) { OpenConsole(app, {"Page/Close"}); });
const Shot dialog("NativeDialog", [](Driver& app) { OpenConsole(app, {"ShowWeeklyState"}); });
const Shot inspector("TamselInspector", [](Driver& app) { OpenConsole(app, {"Inspector"}); });
const Shot json("TamselInspector-json", [](Driver& app) {
    OpenConsole(app, {"Inspector", "Remote", "Row_WeeklyBoss/Action"});
});
const Shot functions("TamselInspector-functions", [](Driver& app) {
    OpenConsole(app, {"Inspector", "Functions", "Row_CanShowAppRater/Action"});
});

} // namespace
} // namespace spades

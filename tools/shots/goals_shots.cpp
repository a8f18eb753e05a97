#include "progression/goals/goals_manager.h"
#include "shots/shot.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

const Shot info("UIGoalsInfoScreen", [](Driver& app) {
    app.Start();
    app.Open(ScreenIDs::GoalsInfo, Layers::Message);
});

} // namespace
} // namespace spades

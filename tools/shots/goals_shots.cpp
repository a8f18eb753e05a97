/*
 * Stages the goals screen with a fixed set of goals, along with its picker and its info page.
 * OpenGoals sets the goals up at a table in play and then opens the screen. The shots differ in
 * how many goals are completed and in how long they wait: some let the collecting run out, one
 * stops part-way through it.
 */
#include "driver/table_steps.h"
#include "progression/goals/goals_manager.h"
#include "shots/shot.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

// Three goals, of which that many are completed and the others under way.
void OpenGoals(Driver& app, int completed) {
    TableSteps::StartAtFirstTurn(app);
    std::vector<AGoal> goals{
        {EGoalKind::GoalTrumpATrick, {.Id = 9, .CurrentCount = 2, .RequiredCount = 5}},
        {EGoalKind::GoalPlayAmountOfCards, {.Id = 25, .CurrentCount = 28, .RequiredCount = 40}},
        {EGoalKind::GoalWinGameInRoundAndScore, {.Id = 27, .RequiredCount = 1, .Score = 275, .Rounds = 8}}};
    // Fixed goals take the place of generated ones, and they are completed before the screen
    // opens, so that it finds them in their final state.
    GoalsManager::Instance().Debug_GenerateGoals(goals[0], goals[1], goals[2]);
    // The count may run from 0 to 3, as there are three goals: with 2, indexes 0 and 1 are
    // completed and the third stays under way.
    for (int index = 0; index < completed; ++index)
        GoalsManager::Instance().Debug_SetGoalCompleted(index);
    app.Open(ScreenIDs::Goals, Layers::TablePopup);
}

void WaitUntilCollected(Driver& app) {
    // Continue can be tapped only when the collecting is over, so it serves as the sign.
    app.WaitUntil(
        "the goals to be collected", [&] { return app.CanTap("UIGoalsScreen/Continue"); }, 30);
    app.Advance(0.4);
}

const Shot goals("UIGoalsScreen", [](Driver& app) {
    OpenGoals(app, 1);
    WaitUntilCollected(app);
});

const Shot collecting("UIGoalsScreen-collecting", [](Driver& app) {
    OpenGoals(app, 2);
    app.Advance(0.85);
});

const Shot allDone("UIGoalsScreen-done", [](Driver& app) {
    OpenGoals(app, 3);
    WaitUntilCollected(app);
});

const Shot picker("UIGoalsScreen-picker", [](Driver& app) {
    OpenGoals(app, 0);
    // Made visible by hand, so that the tap has something to hit.
    app.Find("UIGoalsScreen").Part("DebugButton").Show();
    app.Tap("DebugButton");
    // Waits out the opening clip, so that the panel is at rest when the loop below scrolls it. The
    // loop leaves at its first match.
    app.WaitUntil("the picker to open", [&app] { return !ClipPlayer(app.Find("DebugPanel/Root")).IsPlaying("Open"); });
    // Down to the first of the day's goals, whose button is green.
    for (const Node& slot : app.Find("DebugPanel").Parts("Slot1"))
        if (slot.GetString("kind") == "go")
            return Probe::ScrollTo(slot.Parent());
});

const Shot info("UIGoalsInfoScreen", [](Driver& app) {
    TableSteps::StartAtFirstTurn(app);
    app.Open(ScreenIDs::GoalsInfo, Layers::Message);
});

} // namespace
} // namespace spades

/*
 * Works the diagnostic hub as a player would, by tapping its parts and typing, and reads back the
 * texts it shows. The log is filled through `Log`, and a step then lets the hub show what has come
 * in. The scroller is tried alone, without a world.
 */
#include "engine/bundle.h"
#include "engine/probe.h"
#include "foundation/diagnostics/diagnostic_hub.h"
#include "support/world_test.h"

#include <thread>

namespace spades {
namespace {

using testing::ElementsAre;

class DiagnosticHubTest : public WorldTest {
protected:
    // Makes a hub and gives it the begin and end of one drag directly, without going through
    // `Probe`, so that its parts can be found and tapped afterwards.
    static DiagnosticHub& OpenHub() {
        auto& hub = Instantiate<DiagnosticHub>("ui", DiagnosticHub::TemplateName, {}, true);
        hub.OnTouch(2, DragPhase::Begin, 100);
        hub.OnTouch(2, DragPhase::End, 116);
        return hub;
    }

    void Tap(std::string_view path) {
        // `value` throws if the part cannot be tapped, so a hidden or covered part fails the test
        // here and does not send the tap elsewhere.
        const Vec2 point = Probe::TapPoint(Probe::Find(path)).value();
        Probe::Press(point);
        Probe::Release(point);
        Step();
    }

    static std::vector<std::string> TextsOf(std::string_view path) {
        std::vector<std::string> texts = Probe::Texts(Probe::Find(path));
        // Labels without text are left out, so the expected lists name only what can be read.
        std::erase(texts, "");
        return texts;
    }
};

TEST_F(DiagnosticHubTest, TheGamesOwnHubRemovesItself) {
    const Node hub = DiagnosticHub::Instance().Self();
    Step();
    EXPECT_FALSE(hub);
    EXPECT_FALSE(DiagnosticHub::HasInstance());
}

TEST_F(DiagnosticHubTest, CountsTheLogOfEveryThreadAndShowsTheChosenLevels) {
    OpenHub();
    // Joined at once, so this line is sure to come before the other two.
    std::thread([] { Log::Info("dealt"); }).join();
    Log::Warning("slow");
    Log::Error("lost\nin the deck");
    Step();
    EXPECT_THAT(TextsOf("ConsoleButtons"), ElementsAre("1", "1", "1", "Clear"));
    // The warning is counted but not listed until its level is switched on, and a message of two
    // lines shows just its first in the list.
    EXPECT_THAT(TextsOf("Console"), ElementsAre("dealt", "lost"));
    Tap("Warnings");
    EXPECT_THAT(TextsOf("Console"), ElementsAre("dealt", "slow", "lost"));

    // The filter leaves one row, so the tap on "Row" can only mean the error, whose second line
    // then appears.
    Tap("Filter");
    Probe::Type("los");
    Step();
    Tap("Row");
    EXPECT_THAT(TextsOf("Console"), ElementsAre("lost", "in the deck"));
    Tap("Clear");
    EXPECT_THAT(TextsOf("ConsoleButtons"), ElementsAre("0", "0", "0", "Clear"));
    EXPECT_THAT(TextsOf("Console"), testing::IsEmpty());
}

TEST_F(DiagnosticHubTest, OtherTabsReportTheSystemAndRunBoundFunctions) {
    DiagnosticHub& hub = OpenHub();
    std::string ran;
    hub.BindFunction(1, "First", [&] { ran += "first"; });
    // The number is taken already, so tapping the button still runs the first function, and a
    // single unbinding leaves no button.
    hub.BindFunction(1, "Second", [&] { ran += "second"; });
    Step();
    Tap("System_Button");
    EXPECT_THAT(TextsOf("System"), ElementsAre(testing::HasSubstr("Language: en-US")));
    EXPECT_FALSE(Probe::Find("ConsoleButtons"));
    Tap("Functions_Button");
    Tap("Function");
    EXPECT_EQ(ran, "first");
    hub.UnBindFunction(1);
    Step();
    EXPECT_FALSE(Probe::Find("Function"));
}

TEST(ConsoleScrollerTest, FollowsTheLastLineUntilItIsDragged) {
    ConsoleScroller scroller;
    scroller.SetRowsInView(2);
    const auto topAfterAdding = [&](const char* line) {
        scroller.Add({line, ""});
        return scroller.Rows().front().Text;
    };
    // With two rows in view, the third line pushes "a" out. After the drag back to the top, "d"
    // must not move the view. The inner parentheses keep the commas from splitting the macro's
    // arguments.
    EXPECT_THAT((std::vector{topAfterAdding("a"), topAfterAdding("b"), topAfterAdding("c")}),
                ElementsAre("a", "a", "b"));
    scroller.Drag(-500);
    EXPECT_EQ(topAfterAdding("d"), "a");
}

} // namespace
} // namespace spades

/*
 * Tries small interface pieces on top of the running app: flying icons, counting labels, the
 * transition overlay, layout helpers and a dropdown. The fixture brings the app to the welcome
 * screen, whose buttons serve as ends for flights and as targets that an overlay can block. Other
 * nodes are built from snippets of QML. Timed effects are checked by advancing the app's clock
 * between looks.
 */
#include "base/error.h"
#include "engine/display.h"
#include "support/app_test.h"
#include "table/pools/objects_spawner.h"
#include "ui/widgets/layout_helpers.h"
#include "ui/widgets/text_effects.h"
#include "ui/widgets/ui_dropdown.h"
#include "ui/widgets/ui_resource_animation.h"
#include "ui/widgets/ui_transition_overlay.h"

namespace spades {
namespace {

class Widgets : public AppTest {
protected:
    Widgets() {
        Start();
        WaitForScreen(ScreenIDs::WelcomeScreen);
    }

    static Node Make(const std::string& qml) {
        // The folder lives only as long as this call, so the snippet must be instantiated before
        // returning.
        const TempFolder folder;
        const Node made = Asset(folder.Write("Trial.qml", "import QtQuick\nimport Kit\n" + qml)).Instantiate();
        made.SetSortingOrder(500);
        return made;
    }

    // Counts icons lying idle in the pool. Icons in flight are missing from it, which shows how
    // many have landed.
    static int DiamondsInPool() { return ObjectsSpawner::Instance().ObjectPools().at("Diamonds").CountInactive(); }
};

TEST_F(Widgets, AFlightPlaysUntilItsFirstIconLandsAndCanBeStoppedAfterThat) {
    const Node from = Find("Continue");
    const Node to = Find("HowToPlay");
    // No icons, or no target to fly to, makes Show do nothing.
    for (UIResourceAnimation nothing : {UIResourceAnimation(from, to, 0, EResourceType::Diamond, 200),
                                        UIResourceAnimation(from, {}, 3, EResourceType::Diamond, 200)}) {
        nothing.Show();
        EXPECT_FALSE(nothing.IsPlaying());
    }

    UIResourceAnimation flight(from, to, 10, EResourceType::Diamond, 200);
    flight.Show();
    // Playing ends with the first landing, not the last, so between 1 and 9 of the 10 icons are
    // back here. Stop returns the rest.
    WaitUntil("a landing", [&] { return !flight.IsPlaying(); });
    EXPECT_THAT(DiamondsInPool(), testing::AllOf(testing::Gt(0), testing::Lt(10)));
    flight.Stop();
    EXPECT_EQ(DiamondsInPool(), 10);

    // The animation object is gone at the end of this statement, while its ten icons are still in
    // the air.
    UIResourceAnimation(from, to, 10, EResourceType::Diamond, 200).Show();
    EXPECT_EQ(DiamondsInPool(), 0);
    Advance(1.2);
    EXPECT_EQ(DiamondsInPool(), 10) << "icons land without anyone keeping their flight";
}

TEST_F(Widgets, ASecondCountReplacesTheFirst) {
    const Label label = Make("Label {}");
    int finished = 0;
    // The callbacks add 10 and 1, so the sum tells which of them ran. By the end 2.5 seconds have
    // passed, beyond the first count's 2, and a total of 1 proves that it never finished.
    AnimateIntText(label, 0, 900, "", "", 2, [&] { finished += 10; });
    Advance(0.5);
    AnimateIntText(label, 5, 8, "+", " XP", 0.5f, [&] { finished += 1; });
    EXPECT_EQ(label.Text(), "+5 XP");
    Advance(2);
    EXPECT_EQ(label.Text(), "+8 XP");
    EXPECT_EQ(finished, 1);
}

TEST(TextEffects, FirstCharToUpperTakesAWholeCharacter) {
    // The first letter takes two bytes in UTF-8, so changing a single byte would spoil it.
    EXPECT_EQ(FirstCharToUpper("élan vital"), "Élan vital");
    EXPECT_THROW(FirstCharToUpper(""), Error);
}

TEST_F(Widgets, TheTransitionOverlayCoversTheScreenUntilItHasFadedAway) {
    UITransitionOverlay& overlay = UITransitionOverlay::Instance();
    overlay.Show(300);
    overlay.Show(5);
    EXPECT_FALSE(CanTap("Continue"));
    // The 1 second is a delay before the fade. At 1.1 seconds the overlay no longer counts as
    // showing though it is still animating, and at 1.5 the button beneath can be tapped.
    overlay.Hide(1);
    Advance(0.9);
    EXPECT_TRUE(overlay.IsShowing());
    Advance(0.2);
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_TRUE(overlay.IsPlayingAnimation());
    Advance(0.4);
    EXPECT_TRUE(CanTap("Continue"));
}

TEST_F(Widgets, LayoutHelpersFollowThePageTheScreenShapeAndTheirChildren) {
    const Node root = Make(R"(Item {
        Pager { objectName: "Pager"; width: 100; Item { width: 100; height: 9 } Item { width: 100; height: 9 } }
        Item { objectName: "Mark"; Item {} Item { objectName: "FirstLit" } }
        Item { objectName: "Mark"; Item {} Item { objectName: "SecondLit" } }
        Item { objectName: "Preset"; width: 43 }
        Item { objectName: "Preset"; width: 169 }
        Item { objectName: "Preset"; width: 189; x: 50 }
        Item { objectName: "Adjusted" }
        Item { objectName: "Folder"; height: 80; Item {} Item {} }
    })");
    Pager& pager = root.Part("Pager").Add<Pager>();
    root.Add<ScrollSnap>(pager, root.Parts("Mark"));
    // Each mark has an unlit and a lit child, and only the second page's mark may now be lit.
    pager.GoToNext();
    EXPECT_FALSE(root.Part("FirstLit").IsActive());
    EXPECT_TRUE(root.Part("SecondLit").IsActive());

    const std::vector<Node> presets = root.Parts("Preset");
    const Node adjusted = root.Part("Adjusted");
    adjusted.Add<UIRatioAdjustment>(presets[0], presets[1], presets[2]);
    EXPECT_EQ(adjusted.Size().x, 169);
    // 540 by 1080 is a ratio of 1:2, which selects the third preset, the only one with an offset.
    Display::Resize(540, 1080);
    EXPECT_EQ(adjusted.Position(), presets[2].Position());

    const Dropdown& folder = root.Part("Folder").Add<Dropdown>();
    folder.OpenDropDown();
    EXPECT_EQ(folder.Self().Size().y, 280);
    folder.CloseDropDown();
    EXPECT_EQ(folder.Self().Size().y, 80);
}

TEST_F(Widgets, ADropdownUnfoldsForOneChoice) {
    UIDropdown& dropdown = Make("TextDropdown {}").Add<UIDropdown>(std::vector<std::string>{"250", "500"});
    Tap("Toggle");
    Advance(0.1);
    Tap(dropdown.Self().Parts("Option").at(1));
    Advance(0.1);
    // The value is the index of the choice, not the number it displays.
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(TextOf("Toggle"), "500");
    EXPECT_FALSE(IsShown("Option"));
}

} // namespace
} // namespace spades

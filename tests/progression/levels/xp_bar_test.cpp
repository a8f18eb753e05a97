/*
 * Plays the experience bar's animation and compares what it shows with what LevelManager holds.
 * The player gets 30 points before the bar is added to the result screen; Grant then starts an
 * animation from _Source, and the bar follows as the test moves the clock.
 */
#include "engine/bundle.h"
#include "progression/levels/level_manager.h"
#include "progression/levels/widgets/ui_xp_bar_renderer.h"
#include "support/app_test.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

// The bar of a result screen that is not on the stack. The player has 30 of the first level's 50 points; the next two
// levels take 80 and 120.
class XpBarTest : public AppTest {
protected:
    XpBarTest() {
        Start();
        LevelManager::Instance().AddXP(30);
        const Node screen = Instantiate("ui", "UIEndScoreScreen");
        _Source = screen.Part("XpReward");
        _Bar = &screen.Part("XpBar").Add<UIXPBarRenderer>();
    }

    void Grant(int xp, std::function<void()> onComplete = {}) {
        _Bar->PlayAndAddXPAnimation(xp, _Source, Layers::EndScore, true, std::move(onComplete));
    }
    std::string Reading() const { return TextOf("XpBar/Level") + ", " + TextOf("XpBar/Xp"); }
    float Progress() const { return _Bar->Self().GetFloat("progress"); }

    Node _Source;
    UIXPBarRenderer* _Bar = nullptr;
};

TEST_F(XpBarTest, AGrantFillsTheBarAfterTheStarsHaveFlownAndOneMadeMeanwhileStillCounts) {
    Grant(10);
    Advance(0.9);
    EXPECT_EQ(Reading(), "Lv 1, 30/50");
    EXPECT_FLOAT_EQ(Progress(), 0.6f);
    Advance(0.5);
    // Comes 1.4 seconds into the first grant. The manager counts it, 30 + 10 + 5 = 45, while the
    // bar ends on the first grant's 40.
    Grant(5);
    WaitUntil("the bar", [this] { return !_Bar->IsAnimating(); });
    EXPECT_EQ(TextOf("XpBar/XpWon"), "+10");
    EXPECT_EQ(Reading(), "Lv 1, 40 / 50");
    EXPECT_FLOAT_EQ(Progress(), 0.8f);
    EXPECT_EQ(LevelManager::Instance().CurrentXP(), 45);
    EXPECT_FALSE(IsOpen(ScreenIDs::LevelUp));
}

TEST_F(XpBarTest, EachLevelIsFilledInTurnAndThePopupClosesOnceByItselfOrByHand) {
    int closed = 0;
    Grant(125, [&closed] { ++closed; });
    // 30 + 125 = 155 points: 50 and 80 fill two levels, and 25 are left of 120.
    for (const char* reading : {"Lv 1, 50 / 50", "Lv 2, 80 / 80", "Lv 3, 25 / 120"})
        WaitUntil(reading, [&] { return Reading() == reading; });
    WaitForScreen(ScreenIDs::LevelUp);
    EXPECT_EQ(TextOf("UILevelUpScreen/Level"), "Level 3");
    // The callback waits for the popup to close, not for the bar to fill, and the popup closes by
    // itself within the eighth second.
    Advance(7);
    EXPECT_EQ(closed, 0);
    Advance(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen(ScreenIDs::LevelUp));

    // 25 + 95 is exactly the 120 of level 3, so the popup opens once more. The 9 seconds after the
    // tap outlast its timer, which must not count a second closing.
    Grant(95, [&closed] { ++closed; });
    Tap("UILevelUpScreen/Continue");
    Advance(9);
    EXPECT_EQ(closed, 2);
}

} // namespace
} // namespace spades

#include "app/model/app_events.h"
#include "driver/result_steps.h"
#include "platform/device.h"
#include "progression/goals/goals_manager.h"
#include "support/app_test.h"
#include "ui/model/layers.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

using namespace TableSteps;

// When one overlay gives way to the next, the table must not light up in between.
class Dimming : public AppTest {
protected:
    void SitDown(EGameMode mode = EGameMode::Competitive) {
        TableSteps::SitDown(*this, mode);
        World::Get<Device>().EditSettings().Ads.Fill = false;
        const AGoal goal{EGoalKind::GoalPlayAmountOfCards, {.Id = 25, .RequiredCount = 400}};
        GoalsManager::Instance().Debug_GenerateGoals(goal, goal, goal);
        TakeSuggestedBid(*this);
        WaitForTurn(*this);
        _Bare = Brightness();
    }

    static float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

    // Of the felt at the table's left edge, below the seat and above the hand, where no panel reaches. A speck of
    // confetti lights one spot at most, so the darkest of three counts.
    static float Brightness() {
        float darkest = 1;
        for (const float y : {-1.0f, -1.7f, -2.4f}) {
            const Color c = Probe::ColorAt({-2.7f, y});
            darkest = std::min(darkest, Luminance(c));
        }
        return darkest;
    }

    // Runs frames one by one until the condition holds and then that much longer.
    float BrightestUntil(std::string_view what, const std::function<bool()>& condition, double after = 0.3) {
        float brightest = 0;
        const double end = World::Current().Time().RealNow() + Patience;
        while (!condition()) {
            if (World::Current().Time().RealNow() > end)
                throw std::runtime_error("Waited in vain for " + std::string(what));
            World::Current().Step();
            brightest = std::max(brightest, Brightness());
        }
        for (const double stop = World::Current().Time().RealNow() + after; World::Current().Time().RealNow() < stop;) {
            World::Current().Step();
            brightest = std::max(brightest, Brightness());
        }
        return brightest;
    }

    // No lighter than a quarter of the way from the dimmed table to the bare one.
    void ExpectStaysDim(float brightest, float dimmed) const {
        EXPECT_LT(dimmed, _Bare - 0.05f);
        EXPECT_LT(brightest, dimmed + (_Bare - dimmed) / 4) << "bare " << _Bare << ", dimmed " << dimmed;
    }

    // Runs frames one by one for that long.
    float DarkestFor(double seconds) {
        float darkest = 1;
        for (const double stop = World::Current().Time().RealNow() + seconds;
             World::Current().Time().RealNow() < stop;) {
            World::Current().Step();
            darkest = std::min(darkest, Brightness());
        }
        return darkest;
    }

    bool HasOpened(ScreenID id) const { return IsOnTop(id) && UIManager::Instance().IsIdle(); }

    // Closes an opening or open sheet by its own button, once it takes taps, and lets the table settle.
    void CloseSheet(ScreenID sheet) {
        WaitForScreen(sheet);
        Tap(std::string(sheet.Name) + "/Close");
        WaitUntil("the sheet to close", [] { return UIManager::Instance().IsIdle(); });
        Advance(0.5);
    }

    float _Bare = 0;
};

TEST_F(Dimming, StaysWhileTheMenuGivesWayToTheWheel) {
    SitDown();
    Tap("UIGameScreen/Menu");
    WaitForScreen(ScreenIDs::Menu);
    Advance(0.3);
    const float dimmed = Brightness();

    Tap("Gift");
    const float brightest = BrightestUntil("the wheel", [this] { return HasOpened(ScreenIDs::FortuneWheel); });
    ExpectStaysDim(brightest, dimmed);
    EXPECT_NEAR(Brightness(), dimmed, 0.02f);

    // With nothing to follow, the dimming goes with the wheel.
    Tap("UIFortuneWheelScreen/Close");
    WaitUntil("the wheel to close", [] { return UIManager::Instance().IsIdle(); });
    EXPECT_NEAR(Brightness(), _Bare, 0.02f);
}

// The table shows through the dimming in every frame of a sheet's opening, while the panel zooms in and its bar fills.
TEST_F(Dimming, NeverHidesTheTableWhileTheMenuOpens) {
    SitDown();
    Tap("UIGameScreen/Menu");
    const float darkest = DarkestFor(0.6);
    ASSERT_TRUE(IsOnTop(ScreenIDs::Menu));
    const float dimmed = Brightness();

    EXPECT_LT(dimmed, _Bare - 0.05f);
    EXPECT_GT(darkest, dimmed - 0.01f) << "bare " << _Bare << ", dimmed " << dimmed;
}

// The panel shows from the first frame in which the dimming does, and no frame of the opening drops it again: the
// middle of the window, which the panel covers, differs from the table dimmed there from that frame on, and only comes
// nearer to what it shows once open. Each sheet opens twice, the settings the second time from where they were kept.
TEST_F(Dimming, ShowsTheSheetFromTheFirstFrameOfItsOpening) {
    SitDown();
    const float bareMiddle = Luminance(Probe::ColorAt({}));
    for (const auto& [button, sheet] :
         {std::pair{"UIGameScreen/Menu", ScreenIDs::Menu}, std::pair{"UIGameScreen/Settings", ScreenIDs::Settings}}) {
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(std::string(button) + ", time " + std::to_string(time));
            // Tapped and drawn as in the window: each frame once, and the middle read from that drawing.
            const Vec2 point = Probe::TapPoint(Find(button)).value();
            Probe::Press(point);
            Probe::Release(point);
            std::vector<float> middles, dimmedTable;
            for (int frame = 0; middles.size() < 15; ++frame) {
                ASSERT_LT(frame, 45) << "the sheet did not open";
                World::Current().Step();
                const float middle = Luminance(Probe::ColorAt({}));
                const float dimming = Brightness() / _Bare;
                if (dimming > 0.99f)
                    continue;
                middles.push_back(middle);
                dimmedTable.push_back(bareMiddle * dimming);
            }
            // Left out, the panel leaves the middle within 0.004 of the dimmed table; shown, 0.024 from it at the
            // least.
            EXPECT_GT(std::abs(middles[0] - dimmedTable[0]), 0.012f) << "middle " << middles[0];
            for (std::size_t frame = 1; frame < middles.size(); ++frame)
                EXPECT_LT(std::abs(middles[frame] - middles.back()),
                          std::abs(middles[frame - 1] - middles.back()) + 0.01f)
                    << "frame " << frame;

            CloseSheet(sheet);
        }
    }
}

// As when the game asks for a sheet between frames, so that its opening begins in the frame in which it is made: the
// panel shows in that very frame.
TEST_F(Dimming, ShowsASheetAskedForBetweenFramesFromItsFirstFrame) {
    SitDown();
    const float bareMiddle = Luminance(Probe::ColorAt({}));
    for (const ScreenID sheet : {ScreenIDs::Menu, ScreenIDs::Store}) {
        SCOPED_TRACE(sheet.Name);
        UIManager::Instance().QueuePush(sheet, {}, Layers::AboveMenu);
        World::Current().Step();
        const float middle = Luminance(Probe::ColorAt({}));
        const float dimming = Brightness() / _Bare;
        ASSERT_LT(dimming, 0.99f) << "the opening has not begun";
        EXPECT_GT(std::abs(middle - bareMiddle * dimming), 0.012f) << "middle " << middle;

        CloseSheet(sheet);
    }
}

// While the panel zooms the table beneath is drawn from one picture: that picture shows all of the table, dimmed as the
// rest, and a change on the table shows in the frame in which it happens, not a frame later.
TEST_F(Dimming, ShowsTheTableBeneathAnOpeningSheetAsItChanges) {
    SitDown();
    const Node hint = Find("UIGameScreen/Hint");
    const Vec2 point = Probe::TapPoint(hint).value();
    const float bareHint = Luminance(Probe::ColorAt(point));
    Tap("UIGameScreen/Menu");
    float before = 0, after = 0;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        World::Current().Step();
        const float hinted = Luminance(Probe::ColorAt(point));
        if (frame == 7) {
            before = hinted;
            hint.SetActive(false);
        } else if (frame == 8) {
            after = hinted;
        } else if (frame < 7) {
            // The button, not the bar without it, dimmed about as the felt beside it is.
            EXPECT_NEAR(hinted, bareHint * Brightness() / _Bare, 0.06f);
        }
    }
    WaitForScreen(ScreenIDs::Menu);
    Advance(0.3);
    const float settled = Luminance(Probe::ColorAt(point));
    EXPECT_GT(std::abs(before - settled), 0.05f) << "before " << before << ", settled " << settled;
    EXPECT_NEAR(after, settled, 0.01f) << "before " << before;
    hint.SetActive(true);
}

// Nor does the panel vanish for a frame as it begins to close.
TEST_F(Dimming, KeepsTheMenuInTheFirstFrameOfItsClosing) {
    SitDown();
    Tap("UIGameScreen/Menu");
    WaitForScreen(ScreenIDs::Menu);
    Advance(0.5);
    const Color open = Probe::ColorAt({});

    Tap("UIMainMenuScreen/Close");
    World::Current().Step();
    const Color closing = Probe::ColorAt({});
    EXPECT_NEAR(closing.r, open.r, 0.05f);
    EXPECT_NEAR(closing.g, open.g, 0.05f);
    EXPECT_NEAR(closing.b, open.b, 0.05f);
}

// Also the second time, when the results kept from the first round are shown again.
TEST_F(Dimming, StaysFromTheEndOfTheRoundToItsResults) {
    SitDown();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round > 1) {
            Tap("UIRoundResultsScreen/Continue");
            TakeSuggestedBid(*this);
            WaitForTurn(*this);
        }
        EndRoundNow({{61, 103}, {1, 3}, {5, 3, 0, 2}, {6, 4, 0, 3}});
        WaitUntil("the round's banner", [this] { return IsShown("RoundComplete/Prize"); });
        Advance(0.5);
        const float shadowed = Brightness();

        const float brightest = BrightestUntil("the results", [this] { return HasOpened(ScreenIDs::EndRound); });
        ExpectStaysDim(brightest, shadowed);
    }
}

TEST_F(Dimming, CoversABotsEmojiAtTheEndOfTheRound) {
    SitDown();
    EndRoundNow({{61, 103}, {1, 3}, {5, 3, 0, 2}, {6, 4, 0, 3}});
    WaitUntil("the round's banner", [this] { return IsShown("RoundComplete/Prize"); });
    Dispatcher::Dispatch(ShowPlayerEmojiEvent{{EEmoji::Love, LeftSeat, 0}});
    WaitUntil("the emoji", [this] { return IsShown("Seat2/Emoji"); });

    EXPECT_LT(Find("Seat2/Balloon").SortingOrder(), Find("RoundComplete").SortingOrder());
    EXPECT_LT(Find("Seat2/Balloon").SortingOrder(), Find("RoundComplete/Diamonds").SortingOrder());
}

TEST_F(Dimming, StaysFromTheVictoryToTheGamesResults) {
    SitDown();
    EndRoundNow({{203, 172}, {3, 2}, {4, 3, 3, 3}, {5, 2, 3, 3}});
    WaitForScreen(ScreenIDs::Win);
    WaitUntil("the victory to close", [this] { return !IsOpen(ScreenIDs::Win); });
    // Until then the shrinking trophy and its light pass over the spot.
    Advance(0.4);

    const float brightest = BrightestUntil("the results", [this] { return HasOpened(ScreenIDs::EndScoreScreen); });
    ExpectStaysDim(brightest, Brightness());
}

} // namespace
} // namespace spades

#include "driver/table_steps.h"
#include "engine/probe.h"
#include "support/app_test.h"

namespace spades {
namespace {

using PictureCache = AppTest;

// The welcome screen's pictures were kept at the table, up to four megabytes with what no screen showed.
TEST_F(PictureCache, GivesBackWhatNoScreenShowsBeyondAMegabyte) {
    Start();
    WaitForScreen(ScreenIDs::WelcomeScreen);
    Probe::ColorAt({});
    Tap("UIWelcomeScreen/Continue");
    WaitForScreen(ScreenIDs::Bid);
    Probe::ColorAt({});
    EXPECT_LE(Probe::UnshownPictureBytes(), 1u << 20);
}

// The welcome screen's pictures are painted during start-up, and were given back as pictures that no screen showed
// before the welcome screen could take them, and painted again in its first frame.
TEST_F(PictureCache, KeepsWhatStartUpPaintedForTheWelcomeScreenUntilItIsDrawn) {
    Start();
    WaitForScreen(ScreenIDs::WelcomeScreen);
    const int before = Probe::PicturesPaintedAheadAgain();
    Probe::ColorAt({});
    EXPECT_EQ(Probe::PicturesPaintedAheadAgain(), before);
}

// What start-up painted for the welcome screen was held for five seconds whether the screen had taken it or not, so
// that a player who went on at once had the welcome screen's pictures in memory beside the table's.
TEST_F(PictureCache, LetsGoOfWhatStartUpPaintedOnceTheWelcomeScreenHasTakenIt) {
    Start();
    WaitForScreen(ScreenIDs::WelcomeScreen);
    ASSERT_GT(Probe::HeldPictureBytes(), 1u << 20);
    Probe::ColorAt({});
    EXPECT_LT(Probe::HeldPictureBytes(), 256u << 10);
    Tap("UIWelcomeScreen/Continue");
    WaitUntil("the table", [this] { return IsOnTop(ScreenIDs::Game); });
    Probe::ColorAt({});
    EXPECT_LE(Probe::UnshownPictureBytes() + Probe::HeldPictureBytes(), (1u << 20) + (256u << 10));
}

// A sheet's plates, its panel the largest, were painted on the main thread as its first frame was drawn, beside its
// sprites painted on the painting threads. Each is to be painted there as soon as it is laid out, and only once.
TEST_F(PictureCache, PaintsASheetsPlatesAheadOnceTheyAreLaidOut) {
    TableSteps::StartAtFirstTurn(*this);
    Probe::ColorAt({});
    for (const auto& [button, sheet] :
         {std::pair{"UIGameScreen/Menu", ScreenIDs::Menu}, std::pair{"UIGameScreen/Settings", ScreenIDs::Settings}}) {
        SCOPED_TRACE(button);
        WaitUntil("the button", [&] { return CanTap(button); });
        Probe::ColorAt({});
        const int before = Probe::PlatesPaintedAsDrawn();
        // Tapped, and each frame drawn once, as in the window.
        const Vec2 point = Probe::TapPoint(Find(button)).value();
        Probe::Press(point);
        Probe::Release(point);
        for (int frame = 0; frame < 20; ++frame) {
            World::Current().Step();
            Probe::ColorAt({});
        }
        ASSERT_TRUE(IsOnTop(sheet));
        EXPECT_EQ(Probe::PlatesPaintedAsDrawn(), before);
        Tap(std::string(sheet.Name) + "/Close");
        WaitUntil("the table", [this] { return IsOnTop(ScreenIDs::Game); });
    }
}

// The felt reaches past the top of the window, so that the trick lies in its ring, and was painted and kept whole: at
// 540 by 960, 540 by 1134 pixels, of which 174 rows were never seen. Only the part within its screen is to be, drawn
// at its place, so that the window shows the same pixels as with the whole picture, on the table and beneath a sheet.
struct WindowShape {
    int Width, Height;
};

class SeenPart : public AppTest, public testing::WithParamInterface<WindowShape> {
protected:
    // What the window shows with the sprite's part, and again with its whole picture, which must be the same.
    void ExpectTheSameAsWhole(std::string_view sprite, const std::function<void()>& show = {}) {
        SCOPED_TRACE(sprite);
        const Node node = Find(sprite);
        const Probe::PicturePart part = Probe::PicturePartOf(node);
        Probe::ColorAt({});
        const std::string withPart = Probe::DrawnPixels();
        std::string withPartShown;
        if (show)
            withPartShown = Showing(show);
        Probe::DrawWhole(node);
        const Probe::PicturePart whole = Probe::PicturePartOf(node);
        EXPECT_EQ(std::tie(whole.Width, whole.Height), std::tie(part.WholeWidth, part.WholeHeight));
        Probe::ColorAt({});
        EXPECT_TRUE(Probe::DrawnPixels() == withPart);
        if (show) {
            EXPECT_TRUE(Showing(show) == withPartShown);
        }
    }

    std::string Showing(const std::function<void()>& show) {
        show();
        Probe::ColorAt({});
        std::string pixels = Probe::DrawnPixels();
        Tap("UIMainMenuScreen/Close");
        WaitUntil("the table", [this] { return IsOnTop(ScreenIDs::Game); });
        Advance(1);
        return pixels;
    }
};

TEST_P(SeenPart, OfAFeltReachingPastTheWindowIsTheOnlyPartPaintedAndDrawnTheSame) {
    EditOptions().Width = GetParam().Width;
    EditOptions().Height = GetParam().Height;
    Start();
    WaitForScreen(ScreenIDs::WelcomeScreen);
    Advance(1);
    if (GetParam().Width == 540 && GetParam().Height == 960) {
        const Probe::PicturePart part = Probe::PicturePartOf(Find("UIWelcomeScreen/Background"));
        EXPECT_EQ(std::tie(part.X, part.Y, part.Width, part.Height, part.WholeHeight),
                  std::make_tuple(0, 173, 540, 961, 1134));
    }
    ExpectTheSameAsWhole("UIWelcomeScreen/Background");
    ExpectTheSameAsWhole("UIWelcomeScreen/Rays");
    ExpectTheSameAsWhole("UIWelcomeScreen/Glow");
    Tap("UIWelcomeScreen/Continue");
    TableSteps::WaitForBidTurn(*this);
    TableSteps::TakeSuggestedBid(*this);
    TableSteps::WaitForTurn(*this);
    Advance(1);
    // Cut to the window's height, with the pixel that an edge falls in and one beyond it for the smoothing to reach.
    const Probe::PicturePart felt = Probe::PicturePartOf(Find("UIGameScreen/Felt"));
    EXPECT_LE(felt.Width, GetParam().Width + 2);
    EXPECT_LE(felt.Height, GetParam().Height + 2);
    ExpectTheSameAsWhole("UIGameScreen/Felt", [this] {
        Tap("UIGameScreen/Menu");
        WaitForScreen(ScreenIDs::Menu);
        Advance(1);
    });
}

INSTANTIATE_TEST_SUITE_P(Shapes, SeenPart,
                         testing::Values(WindowShape{540, 960}, WindowShape{600, 800}, WindowShape{540, 720},
                                         WindowShape{540, 1200}),
                         [](const auto& info) {
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

// A world that nobody looks at, as the simulator's, paints no picture ahead; drawn after all, it must show every
// picture as a world that paints ahead does.
TEST(PaintingAhead, AWorldThatPaintsNothingAheadStillDrawsEveryPicture) {
    Log::SetQuiet(true);
    const auto welcome = [](bool paintsAhead) {
        Driver app({}, {.PaintsAhead = paintsAhead});
        app.Start();
        app.WaitForScreen(ScreenIDs::WelcomeScreen);
        // What start-up paints ahead for the welcome screen is held for it.
        EXPECT_EQ(Probe::HeldPictureBytes() > 0, paintsAhead);
        Probe::ColorAt({});
        const std::string pixels = Probe::DrawnPixels();
        EXPECT_THAT(app.TakeComplaints(), testing::IsEmpty());
        return pixels;
    };
    const std::string drawnAsAsked = welcome(false);
    EXPECT_TRUE(drawnAsAsked == welcome(true));
}

using Drawing = AppTest;

// Qt shares each large fill of the window's drawing with a thread of its own, and waits for it: the window's drawing
// stood still while that thread was busy, here kept so until let go.
TEST_F(Drawing, DoesItsOwnFillsWhileQtsSharedThreadIsBusy) {
    Start();
    WaitForScreen(ScreenIDs::WelcomeScreen);
    EXPECT_TRUE(Probe::DrawsWhileQtsSharedThreadIsBusy());
}

} // namespace
} // namespace spades

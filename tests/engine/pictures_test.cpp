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

} // namespace
} // namespace spades

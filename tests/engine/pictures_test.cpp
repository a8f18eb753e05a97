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

} // namespace
} // namespace spades

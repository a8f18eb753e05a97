/*
 * Takes the safe area as fractions of a screen size and gives the panel the same fractions of the
 * canvas.
 */
#include "foundation/device/safe_area_panel.h"

#include "engine/display.h"
#include "engine/world.h"

namespace spades {
namespace {

// Read once, when World::Get first makes it, then kept for the world's life.
struct CapturedScreen {
    Vec2 Size = Display::Size();
};

} // namespace

void SafeAreaPanel::Start() {
    CalculateArea();
    Display::OnResized().Connect(*this, [this] {
        if (_Screen == Screen::Current || Display::SafeArea() != _SafeArea)
            CalculateArea();
    });
}

void SafeAreaPanel::CalculateArea() {
    const Vec2 screen = _Screen == Screen::Current ? Display::Size() : World::Get<CapturedScreen>().Size;
    _SafeArea = Display::SafeArea();
    _Anchors = {_SafeArea.x / screen.x, _SafeArea.y / screen.y, _SafeArea.Width / screen.x,
                _SafeArea.Height / screen.y};

    const Vec2 whole = Display::CanvasSize();
    Self().SetSize({whole.x * _Anchors.Width, whole.y * _Anchors.Height});
    // Subtracting a half measures from the middle: x 0 with Width 0.9 gives -0.05.
    Self().SetLocalPosition(
        {whole.x * (_Anchors.x + _Anchors.Width / 2 - 0.5f), whole.y * (_Anchors.y + _Anchors.Height / 2 - 0.5f)});
}

} // namespace spades

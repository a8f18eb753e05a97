#pragma once

#include "base/vec2.h"
#include "engine/signal.h"

#include <string_view>

namespace spades {

// The three shapes of portrait screen that templates are laid out for.
enum class Ratio { _4x3, _16x9, _18x9 };

// The shape nearest to height divided by width; a tie goes to the squarer one.
Ratio NearestRatio(float aspect);

// The game's part of the window. A window wider than 4:3 portrait shows the game centred.
namespace Display {

constexpr float WorldHeight = 10;

// In pixels.
Vec2 Size();
// In pixels from the bottom left corner: all of it, on a desktop.
Rect SafeArea();
// For devices with a notch, and for tests of them.
void SetSafeArea(Rect area);

// Height divided by width.
float Aspect();
Ratio Shape();

// 1080 by 1920 at 16:9; a taller screen adds height and a wider one width.
Vec2 CanvasSize();
float CanvasUnitsPerWorldUnit();

// Raised after the templates have adapted to a new size.
Signal<>& OnResized();
void Resize(int width, int height);

// The font of labels that have not been given one.
void SetDefaultFont(std::string_view family);
void SetWindowIcon(std::string_view sprite);

} // namespace Display

} // namespace spades

/*
 * Measures the game's area from the stage item that the host holds: the item's size is the canvas,
 * and its scale turns canvas units into pixels. Only the safe area and the resize signal are
 * stored, in state kept by World.
 */
#include "engine/display.h"

#include "engine/qt/host.h"
#include "engine/qt/scene_graph.h"
#include "engine/qt/sprite_item.h"
#include "engine/world.h"

#include <QIcon>

namespace spades {
namespace {

struct DisplayState {
    std::optional<Rect> SafeArea;
    Signal<> OnResized;
};

} // namespace

Ratio NearestRatio(float aspect) {
    constexpr float Hair = 1e-4f;
    // The limits lie midway between neighbouring shapes, at about 1.889 and 1.556, so 1.7 gives
    // _16x9. Hair keeps a tie on the squarer side despite float rounding.
    if (aspect > (16 / 9.f + 2) / 2 + Hair)
        return Ratio::_18x9;
    return aspect > (4 / 3.f + 16 / 9.f) / 2 + Hair ? Ratio::_16x9 : Ratio::_4x3;
}

Vec2 Display::Size() {
    const Vec2 size = CanvasSize() * static_cast<float>(Host::Get().Stage().scale());
    return {std::round(size.x), std::round(size.y)};
}

Rect Display::SafeArea() {
    return World::Get<DisplayState>().SafeArea.value_or(Rect{0, 0, Size().x, Size().y});
}

// Raises the resize signal although the size is unchanged, so its listeners also hear of a new
// safe area.
void Display::SetSafeArea(Rect area) {
    World::Get<DisplayState>().SafeArea = area;
    OnResized().Raise();
}

float Display::Aspect() {
    return CanvasSize().y / CanvasSize().x;
}

Ratio Display::Shape() {
    return NearestRatio(Aspect());
}

Vec2 Display::CanvasSize() {
    const QSizeF size = Host::Get().Stage().size();
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

float Display::CanvasUnitsPerWorldUnit() {
    return CanvasSize().y / WorldHeight;
}

Signal<>& Display::OnResized() {
    return World::Get<DisplayState>().OnResized;
}

void Display::Resize(int width, int height) {
    Host::Get().Resize(width, height);
}

void Display::SetDefaultFont(std::string_view family) {
    Host::Get().Stage().setProperty("fontFamily", ToQt(family));
}

void Display::SetWindowIcon(std::string_view sprite) {
    if (!World::Current().IsHeadless())
        Host::Get().Window().setIcon(QPixmap::fromImage(SpriteItem::Render(ToQt(sprite), {128, 128})));
}

} // namespace spades

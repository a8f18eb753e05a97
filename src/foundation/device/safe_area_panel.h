#pragma once

#include "engine/component.h"

namespace spades {

// Keeps a panel inside the part of the display that no notch or rounded corner hides. The panel's parent fills the
// screen, and the panel itself is not anchored in its template.
class SafeAreaPanel final : public Component {
public:
    // A phone's screen keeps the size that it had first; a window does not.
    enum class Screen { Current, CapturedOnce };

    explicit SafeAreaPanel(Screen screen = Screen::Current) : _Screen(screen) {}

    void CalculateArea();
    // The panel's place in fractions of the screen, from the bottom left corner.
    Rect Anchors() const { return _Anchors; }

private:
    void Start() override;

    Screen _Screen;
    Rect _SafeArea;
    Rect _Anchors{0, 0, 1, 1};
};

} // namespace spades

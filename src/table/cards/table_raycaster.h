#pragma once

#include "base/vec2.h"

// Decides whether a dragged card was let go over the table.
namespace spades::TableRaycaster {

// In world units, on a screen of that height divided by width.
constexpr Rect DropArea(float ratio) {
    if (ratio < 1.4f)
        return {-1.6f, -2.3f, 3.2f, 4.3f};
    return ratio < 1.8f ? Rect{-1.6f, -2.4f, 3.2f, 5} : Rect{-1.7f, -2.25f, 3.4f, 5.25f};
}

} // namespace spades::TableRaycaster

#pragma once

#include "engine/node.h"

namespace spades::UIUtils {

// The local position that puts the centre of `to` over the centre of `from`.
inline Vec2 SwitchToRectTransform(const Node& from, const Node& to) {
    return to.WorldToLocal(from.Position());
}

} // namespace spades::UIUtils

#pragma once

#include "engine/node.h"
#include "engine/tween.h"

// Tweens of scene objects. Each starts from wherever its object is when its turn comes.
namespace spades {

Tween Move(const Node& node, Vec2 world, float seconds);
// Only the height changes, so it can run beside a sideways move.
Tween MoveY(const Node& node, float worldY, float seconds);
Tween LocalMove(const Node& node, Vec2 local, float seconds);
// The shorter way round.
Tween Rotate(const Node& node, float degrees, float seconds);
Tween RotateBy(const Node& node, float degrees, float seconds);
Tween Scale(const Node& node, Vec2 scale, float seconds);
Tween Scale(const Node& node, float scale, float seconds);
Tween Fade(const Node& node, float alpha, float seconds);
// A number that the template declares.
Tween AnimateProperty(const Node& node, const char* property, float to, float seconds);

// Swells by `punch` and springs back, `vibrato` times a second; elasticity is how far it swings the other way.
Tween PunchScale(const Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
// Hops to the point in arcs that are `power` table units high.
Tween Jump(const Node& node, Vec2 world, float power, int jumps, float seconds);

} // namespace spades

/*
 * Builds tweens that write to a node's position, rotation, scale or properties. Each hands Tween a
 * function that reads the node's present state when the tween's turn comes and returns another
 * that sets the value for each progress. In a sequence, a tween thus goes on from where the ones
 * before it left the node. Most go through Between; Move, PunchScale and Jump keep more state and
 * do it themselves.
 */
#include "engine/tweens.h"

#include <algorithm>
#include <numbers>

namespace spades {
namespace {

// `ends` gives the first and last value when the tween begins.
template <class Ends, class Setter>
Tween Between(float seconds, Ends ends, Setter set) {
    return {seconds, [=] { return [=, range = ends()](float t) { set(Lerp(range.first, range.second, t)); }; }};
}

} // namespace

Tween Move(const Node& node, Vec2 world, float seconds) {
    // The target is converted once, and again only if the object changes parent on the way.
    return {seconds, [=] {
                // The start is kept in world coordinates, so after a change of parent the node
                // goes on along the same line in the world.
                return [=, from = node.Position(), parent = Node(), ends = std::pair<Vec2, Vec2>()](float t) mutable {
                    if (!node.IsChildOf(parent)) {
                        parent = node.Parent();
                        ends = node.WorldToLocal(from, world);
                    }
                    node.SetLocalPosition(Lerp(ends.first, ends.second, t));
                };
            }};
}

Tween MoveY(const Node& node, float worldY, float seconds) {
    return Between(
        seconds, [=] { return std::pair(node.Position().y, worldY); },
        [=](float y) {
            // The x is read afresh each time, which leaves a sideways move running beside this one
            // undisturbed.
            node.SetPosition({node.Position().x, y});
        });
}

Tween LocalMove(const Node& node, Vec2 local, float seconds) {
    return Between(
        seconds, [=] { return std::pair(node.LocalPosition(), local); }, [=](Vec2 at) { node.SetLocalPosition(at); });
}

// The remainder lies between -180 and 180, so the start is restated as the equal angle nearest to
// the target. From 350 to 10 the difference is -20, and the node turns from -10 to 10.
Tween Rotate(const Node& node, float degrees, float seconds) {
    return Between(
        seconds, [=] { return std::pair(degrees + std::remainder(node.Rotation() - degrees, 360.f), degrees); },
        [=](float angle) { node.SetRotation(angle); });
}

Tween RotateBy(const Node& node, float degrees, float seconds) {
    return Between(
        seconds, [=] { return std::pair(node.Rotation(), node.Rotation() + degrees); },
        [=](float angle) { node.SetRotation(angle); });
}

Tween Scale(const Node& node, Vec2 scale, float seconds) {
    return Between(
        seconds, [=] { return std::pair(node.Scale(), scale); }, [=](Vec2 value) { node.SetScale(value); });
}

Tween Scale(const Node& node, float scale, float seconds) {
    return Scale(node, {scale, scale}, seconds);
}

Tween Fade(const Node& node, float alpha, float seconds) {
    return AnimateProperty(node, "opacity", alpha, seconds);
}

// The pointer to the property's name is kept, not the text, so the name must outlive the tween, as
// a literal does.
Tween AnimateProperty(const Node& node, const char* property, float to, float seconds) {
    return Between(
        seconds, [=] { return std::pair(node.GetFloat(property), to); },
        [=](float value) {
            // A property is dear to write, and many tweens hold theirs where it is.
            if (node.GetFloat(property) != value)
                node.Set(property, value);
        });
}

Tween PunchScale(const Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // Counts half waves, at least one: a vibrato of 10 over 0.5 seconds gives 2.5, rounded to 3,
    // which is out, in and out again.
    const float swings = std::max(1.f, std::round(static_cast<float>(vibrato) * seconds / 2));
    const auto begin = [=] {
        return [=, rest = node.Scale()](float t) {
            // The factor 1 - t makes the swings die down and brings the scale back to `rest` at
            // the end.
            const float swing = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t);
            node.SetScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
        };
    };
    return Tween(seconds, begin).SetEase(Ease::Linear);
}

Tween Jump(const Node& node, Vec2 world, float power, int jumps, float seconds) {
    const auto begin = [=] {
        return [=, from = node.Position()](float t) {
            // Each hop runs from 0 to 1, and 4 * arc * (1 - arc) peaks at 1 halfway. With 2 jumps,
            // a `t` of 0.25 is the top of the first hop; at the end `arc` is 0 and the node lands
            // on the target.
            const float arc = std::fmod(t * static_cast<float>(jumps), 1.f);
            node.SetPosition(Lerp(from, world, t) + Vec2{0, 4 * power * arc * (1 - arc)});
        };
    };
    // Replaces the default ease, which would make the first hops quicker than the last.
    return Tween(seconds, begin).SetEase(Ease::Linear);
}

} // namespace spades

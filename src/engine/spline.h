#pragma once

#include "base/vec2.h"

#include <vector>

namespace spades {

struct SplinePoint {
    Vec2 Position;
    // Of length 1, or 0 where the curve has no direction.
    Vec2 Tangent;
};

// A smooth curve through points, measured along its length.
class Spline {
public:
    void SetPoints(std::vector<SplinePoint> points);

    // The point that lies this fraction of the way along; fractions beyond 0 and 1 give the ends.
    Vec2 Evaluate(float fraction) const;

private:
    std::vector<SplinePoint> _Points;
    // From the start to each point.
    std::vector<float> _Distances;
};

// Describes an arc: the quadratic Bezier curve from Start to End whose control point is midway between them, at the
// height MiddleY.
struct SplineGenerator {
    Vec2 Start{-1.8f, -2.6f};
    Vec2 End{2.44f, -2.6f};
    float MiddleY = -2;
    int PointCount = 20;

    // PointCount steps, and so one point more.
    std::vector<SplinePoint> GenerateArcSplinePoints() const;
    void SetPoints(Spline& spline) const { spline.SetPoints(GenerateArcSplinePoints()); }
};

// The vector at length 1, or the zero vector for one too short to have a direction.
Vec2 Normalized(Vec2 vector);

} // namespace spades

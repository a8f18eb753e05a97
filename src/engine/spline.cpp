/*
 * Finds points on a smooth curve by the distance travelled, and makes the points of an arc for it.
 * SetPoints adds up the straight distances between neighbours; Evaluate looks up the piece there
 * and blends a cubic from the two tangents.
 */
#include "engine/spline.h"

#include <algorithm>

namespace spades {
namespace {

Vec2 Bezier(Vec2 from, Vec2 control, Vec2 to, float t) {
    return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

} // namespace

void Spline::SetPoints(std::vector<SplinePoint> points) {
    _Points = std::move(points);
    _Distances.assign(_Points.size(), 0);
    for (size_t i = 1; i < _Points.size(); ++i)
        _Distances[i] = _Distances[i - 1] + (_Points[i].Position - _Points[i - 1].Position).Length();
}

Vec2 Spline::Evaluate(float fraction) const {
    if (_Points.empty())
        return {};
    const float distance = std::clamp(fraction, 0.f, 1.f) * _Distances.back();
    // The first point strictly beyond the distance. So `next` is at least 1, and `length` is above
    // 0 even where points coincide. With distances 0, 2 and 6, a fraction of 0.5 gives distance 3,
    // `next` 2 and `t` 0.25.
    const size_t next = std::ranges::upper_bound(_Distances, distance) - _Distances.begin();
    if (next == _Points.size())
        return _Points.back().Position;

    // A cubic piece that leaves one point and reaches the next along their tangents.
    const SplinePoint &from = _Points[next - 1], &to = _Points[next];
    const float length = _Distances[next] - _Distances[next - 1];
    const float t = (distance - _Distances[next - 1]) / length;
    const Vec2 leaving = from.Position + from.Tangent * (length / 3);
    const Vec2 arriving = to.Position - to.Tangent * (length / 3);
    return Lerp(Bezier(from.Position, leaving, arriving, t), Bezier(leaving, arriving, to.Position, t), t);
}

std::vector<SplinePoint> SplineGenerator::GenerateArcSplinePoints() const {
    const Vec2 control{(Start.x + End.x) / 2, MiddleY};
    std::vector<SplinePoint> points;
    for (int i = 0; i <= PointCount; ++i) {
        // The max keeps a PointCount of 0 from dividing by zero; it gives just Start.
        const float t = static_cast<float>(i) / static_cast<float>(std::max(PointCount, 1));
        // The tangent is the curve's derivative without its factor of 2, which normalizing would
        // remove anyway.
        points.push_back({Bezier(Start, control, End, t), Normalized(Lerp(control - Start, End - control, t))});
    }
    return points;
}

Vec2 Normalized(Vec2 vector) {
    constexpr float kShortest = 1e-5f;
    const float length = vector.Length();
    return length > kShortest ? vector * (1 / length) : Vec2();
}

} // namespace spades

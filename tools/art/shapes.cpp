/*
 * Supplies outlines and small ornaments for the other drawings. The functions that return strings
 * compute path data around the origin, to be placed and styled by the caller, while the Draw
 * functions paint straight onto the given Svg. Scatter yields repeatable positions without a
 * random generator.
 */
#include "shapes.h"

#include <fmt/core.h>

#include <cmath>

namespace spades::art {
namespace {

std::string Vertex(double radius, double degrees) {
    const Point point = Polar(radius, degrees);
    return fmt::format("{:.2f} {:.2f}", point.X, point.Y);
}

/// The digits of `index` in the given base, reflected about the point.
double RadicalInverse(int index, int base) {
    // Takes the lowest digit first and gives it the greatest weight. For 6 in base 2, the digits
    // 0, 1, 1 give 0 + 0.25 + 0.125 = 0.375. The result stays below 1, and index 0 gives 0.
    double value = 0;
    for (double weight = 1.0 / base; index > 0; index /= base, weight /= base)
        value += weight * (index % base);
    return value;
}

} // namespace

std::string StarShape(int points, double outerRadius, double innerRadius) {
    std::string outline;
    for (int corner = 0; corner < points * 2; ++corner)
        outline += (corner == 0 ? "M" : "L") + Vertex(corner % 2 ? innerRadius : outerRadius, corner * 180.0 / points);
    return outline + "Z";
}

std::string PolygonShape(int corners, double radius) {
    // The inner corners are put at the middle of the polygon's sides, where they lie on the
    // straight edge and do not show. For 4 corners and radius 10 that distance is 7.07.
    return StarShape(corners, radius, -Polar(radius, 180.0 / corners).Y);
}

std::string ScallopShape(int lobes, double radius) {
    const double step = 360.0 / lobes;
    // Half the distance between neighbouring lobe ends, times 1.2. An arc cannot span its ends
    // with a radius below that half; the extra makes each lobe shallower than a semicircle.
    const double lobeRadius = Polar(radius, step / 2).X * 1.2;
    std::string outline = "M" + Vertex(radius, -step / 2);
    for (int lobe = 0; lobe < lobes; ++lobe)
        outline += fmt::format("A{0:.2f} {0:.2f} 0 0 1 {1}", lobeRadius, Vertex(radius, (lobe + 0.5) * step));
    return outline + "Z";
}

std::string RaysShape(int rays, double radius) {
    const double step = 360.0 / rays;
    std::string outline;
    // Each ray fills half of its step and leaves the other half open: 16 rays are 11.25 degrees
    // wide, with equal gaps.
    for (int ray = 0; ray < rays; ++ray)
        outline += fmt::format("M0 0L{}L{}Z", Vertex(radius, (ray - 0.25) * step), Vertex(radius, (ray + 0.25) * step));
    return outline;
}

void DrawOrnateSpade(Svg& svg, const Paint& body, const Paint& inlay, Color scrolls) {
    svg.Path(SpadeShape, Fill(body));
    svg.Path("M0-39C11-25 38-10 38 12C38 22 31 28 23 28C13 28 6 21 0 12C-6 21-13 28-23 28C-31 28-38 22-38 12"
             "C-38-10-11-25 0-39Z",
             Outlined(inlay, scrolls, 1.3));
    svg.Mirrored([&] {
        svg.Path("M0 14C-2 2-10-6-19-4C-29-2-31 11-24 16C-18 20-11 15-13 10C-14 6-19 6-20 9", Line(scrolls, 1.8));
        svg.Path("M0 0C-1-10-5-16-11-16C-15-15-15-10-11-10", Line(scrolls, 1.4));
        svg.Circle(-20, 9, 1.7, Fill(scrolls));
    });
    svg.Path(LeafShape, {0, -15, 0.16}, Fill(scrolls));
    svg.Path(DiamondShape, {0, 16, 0.15}, Fill(scrolls));
}

void DrawLaurel(Svg& svg, double radius, double sweep, double leafLength, const Style& style) {
    // Dividing by the length of one degree along the circle turns leaf spacing into an angle:
    // leaves of 32 at radius 88 stand about 12.9 degrees apart. The loop runs from the tip down
    // and stops short of 180, which keeps the two branches apart at the bottom.
    const double step = leafLength * 0.62 / Polar(radius, 1).X;
    svg.Mirrored([&] {
        for (double angle = 180 + sweep; angle > 185; angle -= step) {
            const Point root = Polar(radius, angle);
            for (const double splay : {-30.0, 32.0})
                svg.Path(LeafShape, {root.X, root.Y, leafLength / 100, angle + 90 + splay}, style);
        }
    });
}

void DrawFlower(Svg& svg, const Place& place, Color petals, Color heart) {
    svg.At(place, [&] {
        svg.Around(5, [&] { svg.Path("M0 0C-34-22-22-54-5-50L0-44L5-50C22-54 34-22 0 0Z", Fill(petals)); });
        svg.Path(StarShape(5, 20, 7), Outlined(heart, heart, 4));
    });
}

void DrawSnowflake(Svg& svg, const Place& place, Color color, double opacity) {
    svg.At(place, [&] {
        svg.Around(6, [&] { svg.Path("M0-4V-50M-13-30L0-19L13-30M-8-43L0-35L8-43", Line(color, 4.5, opacity)); });
    });
}

Point Scatter(int index) {
    // Bases 2 and 3 spread the points evenly over the unit square. Adding 1 skips the corner (0,
    // 0), so index 0 gives (0.5, 0.333) and index 1 gives (0.25, 0.667).
    return {RadicalInverse(index + 1, 2), RadicalInverse(index + 1, 3)};
}

} // namespace spades::art

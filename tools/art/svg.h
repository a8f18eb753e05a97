#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace spades::art {

/// A colour written as 0xRRGGBB.
using Color = std::uint32_t;

constexpr Color White = 0xffffff;
constexpr Color Black = 0x000000;
constexpr Color Cream = 0xfff6e0;
constexpr Color Gold = 0xe9c46a;
constexpr Color DarkGold = 0x7d4f10;
constexpr Color Midnight = 0x14213d;

Color Mix(Color from, Color to, double amount);
Color Lighter(Color color, double amount);
Color Darker(Color color, double amount);

struct Point {
    double X = 0;
    double Y = 0;
};

/// The point at a distance from the origin, at an angle measured clockwise from straight up.
Point Polar(double radius, double degrees);

/// What a shape is filled or stroked with: nothing, a colour, or a gradient made by the drawing.
struct Paint {
    Paint() = default;
    Paint(Color color);

    std::string Text = "none";
};

struct Style {
    Paint Inside;
    Paint Edge;
    double Width = 0;
    double Opacity = 1;
    std::string Dashes;
};

Style Fill(const Paint& paint, double opacity = 1);
Style Line(const Paint& paint, double width, double opacity = 1);
Style Dotted(const Paint& paint, double width, double spacing, double opacity = 1);
Style Outlined(const Paint& inside, const Paint& edge, double width, double opacity = 1);

/// Where a shape drawn around the origin goes: scaled, then turned clockwise, then moved.
struct Place {
    double X = 0;
    double Y = 0;
    double Scale = 1;
    double Degrees = 0;
};

struct GradientStop {
    double Offset = 0;
    Color Tint = Black;
    double Opacity = 1;
};

/// One picture being written as SVG. It offers only what the game's renderer draws (SVG Tiny), so there is no
/// clipping and no blur: patterns must keep inside their frames, and shadows are stacks of translucent shapes.
class Svg {
public:
    using Steps = std::function<void()>;

    Svg(int width, int height) : _Width(width), _Height(height) {}

    /// A gradient over each shape's own box, from its top left corner towards `direction`.
    Paint Linear(std::initializer_list<GradientStop> stops, Point direction = {0, 1});
    Paint Radial(std::initializer_list<GradientStop> stops, double radius = 0.5, Point centre = {0.5, 0.5});
    /// The colour lit from above.
    Paint Shaded(Color color, double depth = 0.2);
    /// The colour with the sheen of polished metal.
    Paint Metal(Color color);

    void Path(std::string_view outline, const Style& style);
    void Path(std::string_view outline, const Place& place, const Style& style);
    void Circle(double x, double y, double radius, const Style& style);
    void Ellipse(double x, double y, double radiusX, double radiusY, const Style& style);
    void Rect(double x, double y, double width, double height, double corner, const Style& style);

    void At(const Place& place, const Steps& draw);
    /// Draws once as given and once reflected left to right.
    void Mirrored(const Steps& draw);
    /// Draws `count` times, turned evenly about the origin.
    void Around(int count, const Steps& draw);

    std::string Text() const;

private:
    Paint Gradient(std::string_view kind, std::string_view geometry, std::initializer_list<GradientStop> stops);
    void Group(std::string_view transform, const Steps& draw);

    int _Width;
    int _Height;
    int _GradientCount = 0;
    std::string _Gradients;
    std::string _Body;
};

} // namespace spades::art

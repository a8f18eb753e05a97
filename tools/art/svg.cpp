/*
 * Builds SVG as text by appending to two strings: gradient definitions collect in one, shapes and
 * groups in the other, and Text joins them with the definitions first. Colours, paints and styles
 * are plain values that turn into attributes when a shape is added. Shapes land in the order of
 * the calls, and SVG paints later ones over earlier ones, so a background must be drawn first.
 * Groups nest because their callback appends to the same body between the opening and closing
 * tags.
 */
#include "svg.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace spades::art {
namespace {

// The fill is written even when it is "none", because SVG fills a shape with black if the
// attribute is absent. The other attributes are left out where SVG's default already gives the
// same result.
std::string Attributes(const Style& style) {
    std::string text = fmt::format(R"(fill="{}")", style.Inside.Text);
    if (style.Width > 0)
        text += fmt::format(R"( stroke="{}" stroke-width="{:g}")", style.Edge.Text, style.Width);
    if (!style.Dashes.empty())
        text += fmt::format(R"( stroke-dasharray="{}")", style.Dashes);
    if (style.Opacity < 1)
        text += fmt::format(R"( opacity="{:.3f}")", style.Opacity);
    return text;
}

std::string Transform(const Place& place) {
    // SVG applies the list from right to left: the shape is scaled and turned about its own origin
    // before it is moved. Another order would swing or scale the offset too.
    return fmt::format("translate({:.2f} {:.2f}) rotate({:g}) scale({:g})", place.X, place.Y, place.Degrees,
                       place.Scale);
}

} // namespace

Color Mix(Color from, Color to, double amount) {
    Color mixed = 0;
    for (const int shift : {16, 8, 0}) {
        // Each channel is blended on its own: black to white by 0.5 gives 127.5, rounded to 128,
        // hence 0x808080. An amount outside 0 to 1 could leave the range of a byte and spill into
        // the neighbouring channels.
        const double channel = std::lerp((from >> shift) & 0xff, (to >> shift) & 0xff, amount);
        mixed |= static_cast<Color>(std::lround(channel)) << shift;
    }
    return mixed;
}

Color Lighter(Color color, double amount) {
    return Mix(color, White, amount);
}

Color Darker(Color color, double amount) {
    return Mix(color, Black, amount);
}

Point Polar(double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // Y grows downwards in SVG, so the cosine is negated to make 0 degrees point up; Polar(150,
    // 90) lies at (150, 0), to the right.
    return {radius * std::sin(radians), -radius * std::cos(radians)};
}

Paint::Paint(Color color) : Text(fmt::format("#{:06x}", color)) {}

Style Fill(const Paint& paint, double opacity) {
    return Outlined(paint, {}, 0, opacity);
}

Style Line(const Paint& paint, double width, double opacity) {
    return Outlined({}, paint, width, opacity);
}

Style Dotted(const Paint& paint, double width, double spacing, double opacity) {
    // The round line caps set on the root element turn each 0.1 dash into a dot as wide as the
    // line. Dash and gap add up to the spacing, which must therefore exceed 0.1.
    return {{}, paint, width, opacity, fmt::format("0.1 {:g}", spacing - 0.1)};
}

Style Outlined(const Paint& inside, const Paint& edge, double width, double opacity) {
    return {inside, edge, width, opacity, {}};
}

Paint Svg::Linear(std::initializer_list<GradientStop> stops, Point direction) {
    return Gradient("linear", fmt::format(R"(x1="0" y1="0" x2="{:g}" y2="{:g}")", direction.X, direction.Y), stops);
}

Paint Svg::Radial(std::initializer_list<GradientStop> stops, double radius, Point centre) {
    return Gradient("radial", fmt::format(R"(cx="{:g}" cy="{:g}" r="{:g}")", centre.X, centre.Y, radius), stops);
}

Paint Svg::Shaded(Color color, double depth) {
    return Linear({{0, Lighter(color, depth * 0.7)}, {0.5, color}, {1, Darker(color, depth)}});
}

Paint Svg::Metal(Color color) {
    return Linear({{0, Lighter(color, 0.7)}, {0.4, color}, {0.6, Lighter(color, 0.2)}, {1, Darker(color, 0.25)}},
                  {0.6, 1});
}

Paint Svg::Gradient(std::string_view kind, std::string_view geometry, std::initializer_list<GradientStop> stops) {
    // Ids are unique within one drawing only, so a gradient's paint must be used in the Svg that
    // made it.
    const int id = _GradientCount++;
    _Gradients += fmt::format(R"(<{}Gradient id="g{}" {}>)", kind, id, geometry);
    for (const GradientStop& stop : stops)
        _Gradients += fmt::format(R"(<stop offset="{:g}" stop-color="#{:06x}" stop-opacity="{:g}"/>)", stop.Offset,
                                  stop.Tint, stop.Opacity);
    _Gradients += fmt::format("</{}Gradient>\n", kind);

    Paint paint;
    paint.Text = fmt::format("url(#g{})", id);
    return paint;
}

void Svg::Path(std::string_view outline, const Style& style) {
    _Body += fmt::format("<path d=\"{}\" {}/>\n", outline, Attributes(style));
}

void Svg::Path(std::string_view outline, const Place& place, const Style& style) {
    _Body += fmt::format("<path d=\"{}\" transform=\"{}\" {}/>\n", outline, Transform(place), Attributes(style));
}

void Svg::Circle(double x, double y, double radius, const Style& style) {
    Ellipse(x, y, radius, radius, style);
}

void Svg::Ellipse(double x, double y, double radiusX, double radiusY, const Style& style) {
    _Body += fmt::format("<ellipse cx=\"{:.2f}\" cy=\"{:.2f}\" rx=\"{:g}\" ry=\"{:g}\" {}/>\n", x, y, radiusX, radiusY,
                         Attributes(style));
}

void Svg::Rect(double x, double y, double width, double height, double corner, const Style& style) {
    _Body += fmt::format("<rect x=\"{:g}\" y=\"{:g}\" width=\"{:g}\" height=\"{:g}\" rx=\"{:g}\" {}/>\n", x, y, width,
                         height, corner, Attributes(style));
}

void Svg::At(const Place& place, const Steps& draw) {
    Group(Transform(place), draw);
}

void Svg::Mirrored(const Steps& draw) {
    // The callback runs twice, so a gradient made inside it would be defined twice.
    draw();
    Group("scale(-1 1)", draw);
}

void Svg::Around(int count, const Steps& draw) {
    for (int turn = 0; turn < count; ++turn)
        Group(fmt::format("rotate({:g})", turn * 360.0 / count), draw);
}

void Svg::Group(std::string_view transform, const Steps& draw) {
    _Body += fmt::format("<g transform=\"{}\">\n", transform);
    draw();
    _Body += "</g>\n";
}

std::string Svg::Text() const {
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {} {}\" stroke-linecap=\"round\" "
                       "stroke-linejoin=\"round\">\n<defs>\n{}</defs>\n{}</svg>\n",
                       _Width, _Height, _Gradients, _Body);
}

} // namespace spades::art

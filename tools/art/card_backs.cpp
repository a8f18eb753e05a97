// The card backs: a cream border round a coloured field, which holds a pattern and a centrepiece.

#include "card_stock.h"
#include "families.h"
#include "shapes.h"

#include <fmt/core.h>

#include <cmath>

namespace spades::art {
namespace {

constexpr double BorderWidth = 10;
/// Half the size of the area that patterns fill.
constexpr double FieldX = 96;
// The field is thus 192 by 288, which the grids below divide into even cells.
constexpr double FieldY = 144;

// Both functions receive the whole back, so that the same pattern or centrepiece can be reused
// with other colours. The field fades from Top to Bottom.
struct Back {
    Color Top;
    Color Bottom;
    Color Accent;
    void (*Pattern)(Svg&, const Back&);
    void (*Centrepiece)(Svg&, const Back&);
};

/// Calls `draw` with the centre of each cell of a grid over the field.
void Tile(int columns, int rows, const std::function<void(Point centre, int column, int row)>& draw) {
    // Eight columns give centres from 96 * (1 / 8 - 1) = -84 to 84, 24 apart. The 1.0 keeps the
    // division from dropping its fraction.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            draw({FieldX * ((column * 2 + 1.0) / columns - 1), FieldY * ((row * 2 + 1.0) / rows - 1)}, column, row);
}

/// Calls `draw` with places strewn over the field, `margin` away from its edge and clear of the centrepiece.
void Strew(int count, double margin, const std::function<void(Point, int index)>& draw) {
    // The count is of attempts, not of shapes drawn, since places near the centre are skipped.
    // Each shape keeps the index of its attempt.
    for (int index = 0; index < count; ++index) {
        const Point unit = Scatter(index);
        const Point point{(unit.X * 2 - 1) * (FieldX - margin), (unit.Y * 2 - 1) * (FieldY - margin)};
        // The clear circle grows with the margin: a margin of 8 keeps centres more than 64 from
        // the middle.
        if (std::hypot(point.X, point.Y) > 56 + margin)
            draw(point, index);
    }
}

void Rings(Svg& svg, const Back& back) {
    // Cells are 24 square, so circles of radius 12 touch their neighbours.
    Tile(8, 12, [&](Point at, int, int) {
        svg.Circle(at.X, at.Y, 12, Line(back.Accent, 1.3, 0.5));
        svg.Path(SparkleShape, {at.X, at.Y, 0.14}, Fill(back.Accent, 0.6));
    });
}

void Lattice(Svg& svg, const Back& back) {
    Tile(6, 6, [&](Point at, int, int) {
        // The diamond fills its 32 by 48 cell exactly, and the tips join up into a lattice.
        // Another grid would need another path.
        svg.Path("M0-24L16 0L0 24L-16 0Z", {at.X, at.Y}, Line(back.Accent, 1.3, 0.6));
        svg.Path(SparkleShape, {at.X, at.Y, 0.13}, Fill(back.Accent, 0.85));
    });
}

void Suits(Svg& svg, const Back& back) {
    Tile(6, 9, [&](Point at, int column, int row) {
        // Each row starts two suits further on, so no suit stands directly above itself.
        svg.Path(SuitShapes[(column + row * 2) % SuitCount], {at.X, at.Y, 0.19}, Fill(back.Accent, 0.45));
    });
}

void Sunburst(Svg& svg, const Back& back) {
    // One half draws lines to the bottom and right edges, and the half turn adds those to the top
    // and left. Negative odd steps count as odd too, as their remainder is -1.
    svg.Around(2, [&] {
        for (int step = -6; step <= 6; ++step)
            svg.Path(fmt::format("M0 0L{} {}M0 0L{} {}", step * FieldX / 6, FieldY, FieldX, step * FieldY / 6),
                     Line(back.Accent, step % 2 ? 0.8 : 2, 0.7));
    });
    // Hides the crowded middle where all the lines meet and gives the centrepiece a plain ground.
    svg.Path("M0-132L88 0L0 132L-88 0Z", Outlined(back.Bottom, back.Accent, 3));
    svg.Path("M0-116L77 0L0 116L-77 0Z", Line(back.Accent, 1.2));
}

void Waves(Svg& svg, const Back& back) {
    Tile(4, 12, [&](Point at, int column, int row) {
        // Odd rows move half a cell to the right. Their last arc would be centred at 72 + 24 = 96,
        // on the edge of the field, so it is left out.
        if (row % 2 && column == 3)
            return;
        const Place place{at.X + row % 2 * 24, at.Y + 12};
        // The width is divided by the size that the place multiplies in, so all three arcs end up
        // 1.7 wide.
        for (const double size : {1.0, 0.68, 0.36})
            svg.Path("M-24 0A24 23 0 0 1 24 0", {place.X, place.Y, size}, Line(back.Accent, 1.7 / size, 0.6));
    });
}

void Harlequin(Svg& svg, const Back& back) {
    Tile(4, 4, [&](Point at, int column, int row) {
        // The two fills are fixed and don't follow the back's colours. They alternate like a
        // chessboard.
        svg.Path("M0-36L24 0L0 36L-24 0Z", {at.X, at.Y},
                 Outlined((column + row) % 2 ? 0x1fa39a : 0xd9477e, back.Accent, 1.4));
        svg.Circle(at.X, at.Y, 3, Fill(back.Accent));
    });
}

void Stars(Svg& svg, const Back& back) {
    Strew(110, 8, [&](Point at, int index) {
        // Since 5 and 7 share no factor, the sparkles still run through all seven sizes, from 0.12
        // to 0.21.
        if (index % 5 == 0)
            svg.Path(SparkleShape, {at.X, at.Y, 0.12 + index % 7 * 0.015}, Fill(back.Accent));
        else
            svg.Circle(at.X, at.Y, 0.9 + index % 7 * 0.15, Fill(White, 0.75));
    });
}

void Blossoms(Svg& svg, const Back& back) {
    Tile(4, 6, [&](Point at, int column, int row) {
        const bool large = (column + row) % 2 == 0;
        // The turn differs from cell to cell so that the flowers don't look stamped: column 1 of
        // row 2 is turned by 20 + 62 = 82 degrees.
        DrawFlower(svg, {at.X, at.Y, large ? 0.4 : 0.22, column * 20.0 + row * 31},
                   Lighter(back.Top, large ? 0.7 : 0.4), back.Bottom);
    });
}

void Sunset(Svg& svg, const Back& back) {
    svg.Circle(0, 0, 88, Fill(back.Accent, 0.14));
    svg.Circle(0, 0, 73, Fill(back.Accent, 0.22));
    svg.Circle(0, 0, 58, Fill(svg.Linear({{0, 0xfff3bd}, {1, 0xffb547}})));
    // The hills go from far to near, each lower and darker than the last. They run to 99 and 147,
    // beyond the usual field and almost to the frame line.
    svg.Path("M-99 58Q-60 14-14 54Q40 18 99 50V147H-99Z", Fill(0xb23d68));
    svg.Path("M-99 78Q-50 58 0 86Q52 56 99 74V147H-99Z", Fill(0x762c66));
    svg.Path("M-99 118Q-40 88 20 112T99 108V147H-99Z", Fill(0x42205a));
    for (const Place bird : {Place{-52, -104}, {-24, -120, 0.7}, {56, -100, 0.8}})
        svg.Path("M-12-2Q-5-7 0 1Q5-7 12-2", bird, Line(Cream, 2.4));
}

void Snow(Svg& svg, const Back& back) {
    Strew(35, 13, [&](Point at, int index) {
        // Sizes run from 0.14 to 0.28 in five steps, and each attempt turns the flake 17 degrees
        // further.
        DrawSnowflake(svg, {at.X, at.Y, 0.14 + index % 5 * 0.035, index * 17.0}, back.Accent, 0.75);
    });
}

// The ground for several centrepieces, which must call it first because its solid face covers
// whatever lies beneath.
void Roundel(Svg& svg, const Back& back) {
    svg.Circle(0, 2, 68, Fill(Black, 0.2));
    svg.Path(ScallopShape(24, 61), Outlined(svg.Metal(back.Accent), back.Bottom, 1.5));
    svg.Circle(0, 0, 55, Fill(svg.Radial({{0, back.Top}, {1, Darker(back.Bottom, 0.15)}})));
    svg.Circle(0, 0, 50, Line(back.Accent, 1.2));
}

void OrnateSpade(Svg& svg, const Back& back) {
    // Works both alone on a back and on top of a roundel.
    svg.At({0, -2, 0.8}, [&] { DrawOrnateSpade(svg, svg.Metal(back.Accent), back.Bottom, back.Accent); });
}

void SpadeRoundel(Svg& svg, const Back& back) {
    Roundel(svg, back);
    OrnateSpade(svg, back);
}

void SuitRoundel(Svg& svg, const Back& back) {
    Roundel(svg, back);
    for (int suit = 0; suit < SuitCount; ++suit) {
        const Point at = Polar(26, suit * 90);
        svg.Path(SuitShapes[suit], {at.X, at.Y, 0.32}, Fill(back.Accent));
    }
}

void CompassRoundel(Svg& svg, const Back& back) {
    Roundel(svg, back);
    svg.Path(StarShape(4, 34, 11), {0, 0, 1, 45}, Fill(back.Accent, 0.55));
    svg.Path(StarShape(4, 47, 13), Fill(back.Accent));
    // Shades one side of each long point. The corner at 9.2 is the star's inner radius of 13 taken
    // at 45 degrees, so the two must change together.
    svg.Around(4, [&] { svg.Path("M0 0V-47L9.2-9.2Z", Fill(back.Bottom, 0.4)); });
}

void FlowerRoundel(Svg& svg, const Back& back) {
    Roundel(svg, back);
    DrawFlower(svg, {0, 0, 0.82}, White, 0xf0a93c);
}

void Moon(Svg& svg, const Back& back) {
    // The glow fades to nothing at its edge, so the stars around it show no border.
    svg.Circle(0, 0, 92, Fill(svg.Radial({{0.3, back.Accent, 0.3}, {1, back.Accent, 0}})));
    svg.Path(MoonShape, Fill(svg.Metal(back.Accent)));
    svg.Path(SpadeShape, {22, -16, 0.34}, Fill(Cream));
}

void SunSpade(Svg& svg, const Back&) {
    // Has the colour of the middle hill, so it looks like a silhouette against the sun.
    svg.Path(SpadeShape, {0, -8, 0.62}, Fill(0x762c66));
}

void GreatSnowflake(Svg& svg, const Back& back) {
    // At 70 the hexagon about fills the circle of 69 that the strewn flakes leave free.
    svg.Path(PolygonShape(6, 70), Outlined(back.Bottom, back.Accent, 3));
    DrawSnowflake(svg, {0, 0, 1.1}, White, 1);
}

// The position gives the number in the file name, so new backs belong at the end.
constexpr std::array<Back, 10> Backs{{
    {0xc92f3f, 0x8a1626, 0xffe6cf, Rings, SuitRoundel},
    {0x2c4c9c, 0x16265a, 0xf0cd74, Lattice, SpadeRoundel},
    {0x178a68, 0x0a4a3c, 0xf0cd74, Suits, SpadeRoundel},
    {0x2c2c36, 0x121218, Gold, Sunburst, OrnateSpade},
    {0x1c9cb8, 0x0c4f7c, 0xdffaff, Waves, CompassRoundel},
    {0x55309a, 0x30195f, 0xf6d57c, Harlequin, SuitRoundel},
    {0x131a4a, 0x432c80, 0xfadf92, Stars, Moon},
    {0xf07fa6, 0xbd3f72, 0xffeef3, Blossoms, FlowerRoundel},
    {0xe9506a, 0xffb45a, 0xffe9b8, Sunset, SunSpade},
    {0x6bb8ea, 0x2c66b4, 0xf0faff, Snow, GreatSnowflake},
}};

} // namespace

Sprites DrawCardBacks() {
    Sprites sprites;
    for (const Back& back : Backs) {
        const Svg card = DrawCard(0xfffdf6, 0xf5ecd6, 0xb0a68e, [&](Svg& svg) {
            DrawCardFrame(svg, BorderWidth, Fill(svg.Linear({{0, back.Top}, {1, back.Bottom}})));
            back.Pattern(svg, back);
            // Drawn after the pattern, 4 and 5 units outside its field, to frame it. The
            // centrepiece follows and stays on top.
            svg.Rect(-FieldX - 4, -FieldY - 5, FieldX * 2 + 8, FieldY * 2 + 10, 5, Line(back.Accent, 2.6));
            back.Centrepiece(svg, back);
        });
        // The size is read before the sprite is added, so the numbers run from 01 to 10.
        sprites.push_back({fmt::format("themes/backs/BackCardTheme{:02}", sprites.size() + 1), card.Text()});
    }
    return sprites;
}

} // namespace spades::art

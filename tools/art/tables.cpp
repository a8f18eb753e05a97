// The table backgrounds. They are cropped to the screen's shape, so each is an even pattern round a central motif, kept
// faint enough for cards and cream text to stand out anywhere on it. Long strokes and tall thin shapes are slow to
// render, so the patterns are made of level bars and small filled shapes.

#include "families.h"
#include "shapes.h"

#include <fmt/core.h>

#include <cmath>

namespace spades::art {
namespace {

constexpr int Width = 1440;
constexpr int Height = 2160;
// Patterns and motifs use coordinates with the origin in the middle of the picture: x from -720 to
// 720, y from -1080 to 1080.
constexpr double Left = -Width / 2.0;
constexpr double Top = -Height / 2.0;

// A colour scheme with the two functions that draw on it; the pattern goes down first and the
// motif over it.
struct Table {
    Color Centre;
    Color Rim;
    Color Accent;
    void (*Pattern)(Svg&, const Table&);
    void (*Motif)(Svg&, const Table&);
};

Point Anywhere(int index) {
    const Point unit = Scatter(index);
    return {Left + unit.X * Width, Top + unit.Y * Height};
}

/// Calls `draw` for each point of a grid whose odd rows are shifted by half a step.
void Stagger(double stepX, double stepY, const std::function<void(Point, int column, int row)>& draw) {
    // Runs one step past the size, so the far edges are covered too. With a step of 240 the
    // columns are 0 to 6: the last one lies on the right edge at 720, or at 840 in the shifted
    // rows.
    for (int row = 0; row * stepY < Height + stepY; ++row)
        for (int column = 0; column * stepX < Width + stepX; ++column)
            draw({Left + (column + row % 2 * 0.5) * stepX, Top + row * stepY}, column, row);
}

/// Plain cloth, with a ring of stitches round the motif.
void Felt(Svg& svg, const Table& table) {
    // 72 stitches are 5 degrees apart. At radius 354 that is about 31 units, so stitches 18 wide
    // leave gaps of about 13, just outside the motif's radius of 330.
    svg.Around(72, [&] { svg.Rect(-9, -356, 18, 4, 2, Fill(table.Accent, 0.16)); });
}

void SuitPrint(Svg& svg, const Table&) {
    Stagger(180, 135, [&](Point at, int column, int row) {
        // Keeps the middle free for the motif, whose ring has radius 330; a suit reaches only
        // about 26 units above or below its own centre.
        if (std::hypot(at.X, at.Y) > 400)
            svg.Path(SuitShapes[(column + row) % SuitCount], {at.X, at.Y, 0.52}, Fill(Black, 0.09));
    });
}

void Damask(Svg& svg, const Table& table) {
    Stagger(240, 180, [&](Point at, int, int) {
        if (std::hypot(at.X, at.Y) < 400)
            return;
        // The leaf rises 85 units and the diamond ends about 40 below the origin, so moving the
        // group down by 24 centres it on the grid point.
        svg.At({at.X, at.Y + 24}, [&] {
            svg.Path(LeafShape, {0, 0, 0.85}, Fill(table.Accent, 0.06));
            svg.Path(DiamondShape, {0, 24, 0.3}, Fill(table.Accent, 0.06));
            svg.Mirrored([&] { svg.Path("M8 0C14-56 70-56 58-16C48-38 26-28 8 0Z", Fill(table.Accent, 0.06)); });
        });
    });
}

void Planks(Svg& svg, const Table&) {
    constexpr int PlankHeight = 240;
    constexpr int GrainsPerPlank = 7;
    // The height is nine planks exactly, so none is cut off at the bottom.
    for (int plank = 0; plank * PlankHeight < Height; ++plank) {
        const double y = Top + plank * PlankHeight;
        svg.Rect(Left, y, Width, PlankHeight, 0, Fill(Black, Scatter(plank).X * 0.16));
        for (int grain = 0; grain < GrainsPerPlank; ++grain) {
            // The index differs for each grain of the table, so planks don't repeat one another's
            // grain.
            const Point start = Scatter(plank * GrainsPerPlank + grain);
            // The start lies 12 to 228 units down the plank, and the outline strays less than 9
            // units from its axis even at the largest scale, 1.08, so grain stays on its own
            // plank. Grains 0 and 4 of the seven are light, the others dark.
            svg.Path("M-400 0Q-200-14 0-3T400 0Q200 12 0 2T-400 0Z",
                     {Left + start.Y * Width, y + 12 + start.X * (PlankHeight - 24), 0.6 + grain % 5 * 0.12},
                     grain % 4 ? Fill(Black, 0.1) : Fill(White, 0.04));
        }
        // The dark seam straddles the plank's top edge, and the light line right below it makes
        // the edge look raised. Both come after the grain so that they lie on top.
        svg.Rect(Left, y - 2, Width, 4, 0, Fill(Black, 0.35));
        svg.Rect(Left, y + 2, Width, 3, 0, Fill(White, 0.06));
    }
}

void NightSky(Svg& svg, const Table& table) {
    for (int star = 0; star < 260; ++star) {
        const Point at = Anywhere(star);
        // Stars 0, 11, 22 and so on become sparkles, 24 of the 260. The remainders by 5 and by 7
        // vary size and opacity separately, so a pairing returns only after 35 stars.
        if (star % 11 == 0)
            svg.Path(SparkleShape, {at.X, at.Y, 0.2 + star % 5 * 0.05}, Fill(table.Accent, 0.4));
        else
            svg.Circle(at.X, at.Y, 1.4 + star % 5 * 0.5, Fill(White, 0.12 + star % 7 * 0.04));
    }
}

void Ripples(Svg& svg, const Table& table) {
    Stagger(240, 120, [&](Point at, int, int) {
        if (std::hypot(at.X, at.Y) > 410)
            svg.Path("M-90 0Q-45-40 0-6Q45 26 90 0Q45 40 0 6Q-45-26-90 0Z", {at.X, at.Y}, Fill(table.Accent, 0.075));
    });
}

void Quilting(Svg& svg, const Table& table) {
    Stagger(288, 216, [&](Point at, int, int row) {
        // The odd rows are 432 apart, exactly the height of a diamond, and the columns 288, its
        // width. The diamonds thus meet at their tips, and the undrawn even rows appear as equal
        // diamonds between them.
        if (row % 2)
            svg.Path("M0-216L144 0L0 216L-144 0Z", {at.X, at.Y}, Fill(Black, 0.1));
        // Half a column to the right of a grid point is a corner where diamonds meet, in odd and
        // even rows alike.
        svg.Path(SparkleShape, {at.X + 144, at.Y, 0.36}, Fill(table.Accent, 0.22));
    });
}

void Fans(Svg& svg, const Table& table) {
    Stagger(288, 144, [&](Point at, int, int) {
        // The outer arc is 144 high and the inner one 136, so the band is 8 thick at the top and
        // tapers to nothing at its ends. Each fan is as wide as the column step, so neighbours
        // touch.
        svg.Path("M-144 0A144 144 0 0 1 144 0A144 136 0 0 0-144 0Z", {at.X, at.Y}, Fill(table.Accent, 0.13));
        svg.Path(DiamondShape, {at.X, at.Y - 50, 0.36}, Fill(table.Accent, 0.1));
    });
}

void Ring(Svg& svg, const Table& table) {
    svg.Circle(0, 0, 330, Fill(Black, 0.05));
    svg.Circle(0, 0, 330, Line(table.Accent, 5, 0.16));
    svg.Circle(0, 0, 312, Line(table.Accent, 2, 0.13));
}

void LaurelSpade(Svg& svg, const Table& table) {
    Ring(svg, table);
    // 128 degrees on each side leave a gap of 104 at the top of the wreath.
    DrawLaurel(svg, 250, 128, 58, Fill(table.Accent, 0.085));
    svg.Path(SpadeShape, {0, -8, 2.7}, Outlined(Darker(table.Centre, 0.5), table.Accent, 1.4, 0.18));
}

void FourSuits(Svg& svg, const Table& table) {
    Ring(svg, table);
    for (int suit = 0; suit < SuitCount; ++suit) {
        // Clockwise from the top: spade, heart, club, diamond.
        const Point at = Polar(150, suit * 90);
        svg.Path(SuitShapes[suit], {at.X, at.Y, 1.4}, Fill(table.Accent, 0.08));
    }
}

void Compass(Svg& svg, const Table& table) {
    Ring(svg, table);
    svg.Path(StarShape(8, 200, 70), Fill(table.Accent, 0.05));
    // Fills only the right half of each point, which makes the star look folded. The corner at
    // (52, -52) is about 74 from the centre, the inner radius of the outline drawn next, so the
    // two fit.
    svg.Around(4, [&] { svg.Path("M0 0V-290L52-52Z", Fill(table.Accent, 0.09)); });
    svg.Path(StarShape(4, 290, 74), Line(table.Accent, 3, 0.13));
}

void Moon(Svg& svg, const Table& table) {
    // The circumference is about 2073, or 80 dots at 25.9, so the ring closes without a visible
    // gap.
    svg.Circle(0, 0, 330, Dotted(table.Accent, 6, 25.9, 0.25));
    svg.Path(MoonShape, {0, 0, 4.2}, Fill(table.Accent, 0.09));
}

/// A plain disc that covers a busy pattern, with the spade on it.
void Inlay(Svg& svg, const Table& table) {
    // Opaque, and drawn before the spade: Quilting and Fans run through the middle, and this is
    // what hides them there.
    svg.Circle(0, 0, 330, Fill(table.Centre));
    LaurelSpade(svg, table);
}

// The position gives the picture its number, from BG00 on, so moving an entry renames the
// pictures.
constexpr std::array<Table, 8> Tables{{
    {0x1b7d50, 0x08361f, 0xf3e2a6, Felt, LaurelSpade},
    {0x22609f, 0x0b2144, 0xcfe8ff, SuitPrint, FourSuits},
    {0x8a2438, 0x360a16, 0xffd9a0, Damask, LaurelSpade},
    {0x80512e, 0x351c0e, 0xffe0a8, Planks, Compass},
    {0x2d3478, 0x0a0d2a, 0xfadf92, NightSky, Moon},
    {0x0f7884, 0x053044, 0xd6fbff, Ripples, Compass},
    {0x5a348c, 0x1f0f3a, 0xf3d9a6, Quilting, Inlay},
    {0x30343f, 0x0d0e13, Gold, Fans, Inlay},
}};

} // namespace

Sprites DrawTables() {
    Sprites sprites;
    for (const Table& table : Tables) {
        Svg svg(Width, Height);
        // The gradient is measured in the box of the rectangle, so it stretches into an ellipse.
        // The corners are about 0.71 from the centre, just beyond the radius of 0.68, and so take
        // the plain rim colour.
        const Paint light = svg.Radial({{0, table.Centre},
                                        {0.3, Mix(table.Centre, table.Rim, 0.1)},
                                        {0.62, Mix(table.Centre, table.Rim, 0.45)},
                                        {1, table.Rim}},
                                       0.68);
        svg.Rect(0, 0, Width, Height, 0, Fill(light));
        // The background is placed from the top left corner; from here on the origin is the
        // centre, as the patterns and motifs expect.
        svg.At({-Left, -Top}, [&] {
            table.Pattern(svg, table);
            table.Motif(svg, table);
        });
        sprites.push_back({fmt::format("themes/tables/BG{:02}", sprites.size()), svg.Text()});
    }
    return sprites;
}

} // namespace spades::art

// The discs behind the avatars. The animal hides the middle, so each tells itself apart by its colour and its rim.

#include "families.h"
#include "shapes.h"

#include <fmt/core.h>

namespace spades::art {
namespace {

// Radius of the coloured face. The rim's disc has radius 96, which leaves a band 11 wide around
// it.
constexpr double DiscRadius = 85;

// Decorate receives the disc it belongs to, so one function can serve several colourings.
struct Disc {
    Color Inside;
    Color Rim;
    void (*Decorate)(Svg&, const Disc&);
};

void Halo(Svg& svg, const Disc&) {
    svg.Circle(0, 0, 74, Line(White, 3, 0.25));
}

void Rays(Svg& svg, const Disc&) {
    svg.Path(RaysShape(12, DiscRadius), Fill(White, 0.24));
}

void Rings(Svg& svg, const Disc&) {
    for (const double radius : {32.0, 52.0, 72.0})
        svg.Circle(0, 0, radius, Line(White, 9, 0.2));
}

void Spots(Svg& svg, const Disc&) {
    svg.Around(12, [&] {
        svg.Circle(0, -71, 8, Fill(White, 0.4));
        // Twelve turns are 30 degrees apart. This spot lies about 15 degrees off the large one, so
        // the small spots fall midway between the large.
        svg.Circle(13, -49, 5, Fill(White, 0.3));
    });
}

void Laurel(Svg& svg, const Disc& disc) {
    DrawLaurel(svg, 82, 140, 26, Outlined(0xb9ec8a, Darker(disc.Inside, 0.45), 5));
}

void Flowers(Svg& svg, const Disc&) {
    // Centred 2 units inside the face's edge, so the petals spread over the rim.
    svg.Around(10, [&] { DrawFlower(svg, {0, -83, 0.3}, White, 0xf0a93c); });
}

void Stars(Svg& svg, const Disc& disc) {
    svg.Around(9, [&] {
        svg.Path(SparkleShape, {0, -70, 0.22}, Fill(disc.Rim));
        svg.Circle(25, -70, 2.4, Fill(White));
    });
}

void Snow(Svg& svg, const Disc&) {
    svg.Around(8, [&] { DrawSnowflake(svg, {0, -67, 0.28}, White, 0.9); });
}

void Chip(Svg& svg, const Disc&) {
    // Each block spans radius 77 to 96, so it crosses the rim and ends flush with its outer edge.
    svg.Around(8, [&] { svg.Path("M-15-95Q0-97.5 15-95L12-76Q0-78-12-76Z", Fill(Cream)); });
    svg.Circle(0, 0, 69, Dotted(Cream, 4, 12));
}

void Flames(Svg& svg, const Disc&) {
    // The bases are 28 wide but only about 19 apart at radius 36, so neighbouring flames overlap
    // and look denser there.
    svg.Around(12, [&] { svg.Path("M-16-36C-26-62-4-62 4-83C20-62 18-50 12-36Z", Fill(0xffd34d, 0.6)); });
}

void Jewels(Svg& svg, const Disc& disc) {
    Rays(svg, disc);
    // The place scales the outline as well: 7 at 0.24 comes out about 1.7 wide.
    svg.Around(8, [&] { svg.Path(DiamondShape, {0, -86, 0.24}, Outlined(svg.Shaded(0x6fd2ff, 0.4), 0x14609f, 7)); });
}

void Spikes(Svg& svg, const Disc& disc) {
    Flames(svg, disc);
    // The tips reach 99, past the rim's 96 but still inside the canvas, which ends 100 from the
    // centre.
    svg.Around(12, [&] { svg.Path("M-10-82L0-99L10-82L0-76Z", Outlined(0xe03b46, 0x5c0f1e, 1.5)); });
}

/// The first is the partner's and the last the opponents'.
constexpr std::array<Disc, 12> Discs{{
    {0x3d9be9, 0xe8f4ff, Halo},
    {0xffb62e, 0xfff0c2, Rays},
    {0x22b8a6, 0xd4fff5, Rings},
    {0x9b6be0, 0xeadcff, Spots},
    {0x2f9e58, 0xe9c46a, Laurel},
    {0xf58ab4, 0xd9548c, Flowers},
    {0x27307a, 0xf6d57c, Stars},
    {0x72c4f2, 0xbfdcf2, Snow},
    {0x363b4a, 0x20232e, Chip},
    {0xee5a24, 0x9c2c16, Flames},
    {0xd9a02c, 0xf3cd62, Jewels},
    {0xf0625d, 0xffe4dc, Halo},
}};
// Kept out of the list because it is saved under a name of its own and must not take a number.
constexpr Disc WeeklyDisc{0x5c1f80, 0xf3cd62, Spikes};

std::string Draw(const Disc& disc) {
    Svg svg(200, 200);
    svg.At({100, 100}, [&] {
        // The shadow reaches 2 + 98 = 100 below the centre, exactly to the edge of the canvas.
        svg.Circle(0, 2, 98, Fill(Black, 0.22));
        svg.Circle(0, 0, 96, Outlined(svg.Metal(disc.Rim), Darker(disc.Rim, 0.45), 1.5));
        const Paint inside = svg.Radial(
            {{0, Lighter(disc.Inside, 0.35)}, {0.65, disc.Inside}, {1, Darker(disc.Inside, 0.2)}}, 0.62, {0.5, 0.4});
        svg.Circle(0, 0, DiscRadius, Outlined(inside, Darker(disc.Inside, 0.35), 2));
        // Comes last so that a decoration may paint over the rim as well as the face.
        disc.Decorate(svg, disc);
    });
    return svg.Text();
}

} // namespace

// Numbers come from the sprites gathered so far, giving 00 to 11. Reordering the discs therefore
// renames their pictures.
Sprites DrawAvatarBackgrounds() {
    Sprites sprites;
    for (const Disc& disc : Discs)
        sprites.push_back({fmt::format("themes/avatar_backgrounds/AvatarBG{:02}", sprites.size()), Draw(disc)});
    sprites.push_back({"themes/avatar_backgrounds/AvatarBGWeekly", Draw(WeeklyDisc)});
    return sprites;
}

} // namespace spades::art

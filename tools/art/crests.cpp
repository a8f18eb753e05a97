// The league crests. Each tier keeps the honours of the one below and adds its own, so rank shows without colour.

#include "families.h"
#include "shapes.h"

#include <fmt/core.h>

namespace spades::art {
namespace {

constexpr int Size = 256;
// This lies 4 below the middle of the canvas to make room for the crown, whose top ball reaches
// 122.5 above this point and so stops 9.5 short of the upper edge.
constexpr Place Centre{128, 132};
constexpr std::string_view Shield = "M0-76Q30-58 64-60V4C64 44 36 70 0 88C-36 70-64 44-64 4V-60Q-30-58 0-76Z";

// The values are used as numbers, not just names: they set the count of stars and feathers and the
// spread of the shadow, and are compared with >=. Keep them rising from 0.
enum Level { Novice, Bronze, Silver, Golden, Platinum, Diamond };

struct Tier {
    Level Rank;
    std::string_view Name;
    // This ends the sprite's name, so Platinum's shadow is called PlatinumTierShadow, unlike the
    // other five.
    std::string_view DropShadowSuffix;
    Color Metal;
    Color Field;
};

constexpr std::array<Tier, 6> Tiers{{
    {Novice, "Novice", "TierDropShadow", 0xb8966a, 0x2f9e58},
    {Bronze, "Bronze", "TierDropShadow", 0xdc8f55, 0x86391f},
    {Silver, "Silver", "TierDropShadow", 0xc9d3e2, 0x44598a},
    {Golden, "Gold", "TierDropShadow", 0xf5c542, 0xbb2637},
    {Platinum, "Platinum", "TierShadow", 0xbfe8e2, 0x14757c},
    {Diamond, "Diamond", "TierDropShadow", 0x8fdcff, 0x4b36b8},
}};

void DrawWings(Svg& svg, int feathers, const Style& style) {
    svg.Mirrored([&] {
        // Drawn from the lowest feather up, so each one overlaps the one below. Feather 0 is the
        // largest, at 34 degrees; Diamond's fifth is turned to 110 degrees at scale 0.68.
        for (int feather = feathers - 1; feather >= 0; --feather)
            svg.Path("M-10 0C-22-40-14-80 6-100C18-66 20-30 10 0Z",
                     {48, -6.0 + feather * 9, 0.98 - feather * 0.075, 34.0 + feather * 19}, style);
    });
}

void DrawCrown(Svg& svg, const Tier& tier, const Style& metal) {
    svg.Path("M-32-66L-42-104L-19-88L0-114L19-88L42-104L32-66Q0-76-32-66Z", metal);
    svg.Mirrored([&] { svg.Circle(42, -105, 5.5, metal); });
    svg.Circle(0, -116, 6.5, metal);
    svg.Path(DiamondShape, {0, -87, 0.18}, Fill(tier.Field));
}

void DrawGem(Svg& svg) {
    svg.Path("M-22-30H22L41-8L0 42L-41-8Z", Outlined(0x8fdcff, White, 4));
    svg.Path("M-22-30H0L-17-8ZM0-30H22L17-8Z", Fill(0xe6f9ff));
    svg.Path("M-41-8H-17L0 42ZM22-30L41-8H17Z", Fill(0x55bdf2));
    svg.Path("M17-8H41L0 42Z", Fill(0x2c97dc));
}

void DrawCrest(Svg& svg, const Tier& tier) {
    const Color edge = Darker(tier.Metal, 0.58);
    const Paint sheen = svg.Metal(tier.Metal);
    const Style metal = Outlined(sheen, edge, 2.5);

    // Wings and crown go before the shield, which hides the roots of the feathers. Gold has 3
    // feathers a side, Platinum 4 and Diamond 5.
    if (tier.Rank >= Golden)
        DrawWings(svg, tier.Rank, metal);
    if (tier.Rank == Silver || tier.Rank == Golden)
        DrawLaurel(svg, 88, tier.Rank == Silver ? 112 : 66, 32, Outlined(sheen, edge, 6));
    if (tier.Rank >= Golden)
        DrawCrown(svg, tier, metal);

    // The same outline is drawn twice, and the smaller copy leaves a metal rim showing around the
    // field.
    svg.Path(Shield, metal);
    svg.Path(Shield, {0, 1, 0.83}, Outlined(svg.Shaded(tier.Field, 0.3), edge, 2.5));
    svg.Path("M0-74Q-30-57-63-58V4C-63 44-36 69 0 86Z", {0, 1, 0.82}, Fill(White, 0.1));
    if (tier.Rank == Diamond) {
        DrawGem(svg);
    } else {
        svg.Path(SpadeShape, {0, 1, 0.72}, Fill(Black, 0.28));
        svg.Path(SpadeShape, {0, -3, 0.72}, Outlined(tier.Rank == Novice ? Paint(Cream) : sheen, edge, 2.5));
    }
    if (tier.Rank == Novice)
        return;

    // The ribbon's tails start at 50, inside the band's end at 62, so the band must follow to
    // cover the joins.
    svg.Mirrored([&] { svg.Path("M50 56H88L78 70L88 84H50Z", Outlined(Darker(tier.Field, 0.2), edge, 2.5)); });
    svg.Path("M-62 48Q0 62 62 48V75Q0 89-62 75Z", metal);
    for (int star = 0; star < tier.Rank; ++star) {
        // Centres the row and bends it with the ribbon. Two stars stand at -11 and 11; with five,
        // the outer ones stand at -44 and 44, raised by about 3.5.
        const double x = (star - (tier.Rank - 1) / 2.0) * 22;
        svg.Path(StarShape(5, 9.5, 4.5), {x, 69 - x * x / 550}, Fill(Darker(tier.Field, 0.2)));
    }
    if (tier.Rank >= Platinum)
        svg.Path(SparkleShape, {-54, -54, 0.34}, Fill(White));
}

// Moving up by 4 cancels the offset in Centre, so a radius of 128 just touches all four sides of
// the canvas.
void DrawHalo(Svg& svg, const Tier& tier) {
    const Paint fade = svg.Radial({{0.2, Lighter(tier.Metal, 0.4), 0.7}, {1, tier.Metal, 0}});
    svg.Circle(0, -4, 128, Fill(fade, 0.5));
    svg.Path(RaysShape(16, 128), {0, -4}, Fill(fade));
}

void DrawDropShadow(Svg& svg, const Tier& tier) {
    constexpr int Layers = 8;
    const double spread = 0.02 + int{tier.Rank} * 0.003;
    // Eight faint shields of growing size overlap into a soft edge, darkest in the middle. The
    // largest has scale 1.1 for Novice and about 1.2 for Diamond.
    for (int layer = 0; layer < Layers; ++layer)
        svg.Path(Shield, {0, 9, 0.96 + layer * spread}, Fill(Darker(tier.Field, 0.85), 0.06));
}

} // namespace

Sprites DrawCrests() {
    Sprites sprites;
    for (const Tier& tier : Tiers) {
        const auto add = [&](std::string_view suffix, void (*draw)(Svg&, const Tier&)) {
            Svg svg(Size, Size);
            svg.At(Centre, [&] { draw(svg, tier); });
            sprites.push_back({fmt::format("game/crests/{}{}", tier.Name, suffix), svg.Text()});
        };
        add("Tier", DrawCrest);
        add("ST", DrawHalo);
        add(tier.DropShadowSuffix, DrawDropShadow);
    }
    return sprites;
}

} // namespace spades::art

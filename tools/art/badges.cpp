// The weekly badges: a medal bearing the portrait of that week's boss. Animal, hat, enamel and rim each turn at their
// own pace, so one week looks nothing like the next.

#include "bosses.h"
#include "families.h"
#include "shapes.h"

#include <fmt/core.h>

namespace spades::art {
namespace {

constexpr int WeekCount = 53;
constexpr double EnamelRadius = 73;

// Metals, enamels and the five rims repeat together only after 120 weeks. Index 24 has the metal
// and enamel of index 0 but another rim.
constexpr std::array<Color, 3> Metals{0xf3c64e, 0xcdd7e6, 0xe39a68};
constexpr std::array<Color, 8> Enamels{0x2f7fdc, 0xdc3b4a, 0x1fa578, 0x8650d0, 0xf0902a, 0x19a8c4, 0xe0589c, 0x3d4bb0};

std::string RimShape(int index) {
    const std::array<std::string, 5> rims{ScallopShape(16, 86), StarShape(20, 95, 85), PolygonShape(8, 95),
                                          StarShape(12, 96, 81), ScallopShape(8, 79)};
    return rims[index % rims.size()];
}

// Paints from back to front: shadow, rim, enamel, rays, then the portrait, which draws around the
// medal's centre.
std::string DrawMedal(const std::string& rim, Color metal, Color enamel, const std::function<void(Svg&)>& portrait) {
    Svg svg(200, 200);
    svg.At({100, 99}, [&] {
        const Color edge = Darker(metal, 0.55);
        svg.Path(rim, {0, 4}, Fill(Black, 0.25));
        svg.Path(rim, Outlined(svg.Metal(metal), edge, 2.2));
        // At radius 77 the ring lies on the metal, just clear of the enamel's outline.
        svg.Circle(0, 0, EnamelRadius + 4, Line(White, 1.5, 0.55));
        svg.Circle(
            0, 0, EnamelRadius,
            Outlined(svg.Radial({{0, Lighter(enamel, 0.4)}, {0.7, enamel}, {1, Darker(enamel, 0.25)}}), edge, 2.2));
        svg.Path(RaysShape(14, EnamelRadius - 1), Fill(White, 0.13));
        portrait(svg);
    });
    return svg.Text();
}

std::string DrawWeek(int index) {
    const Color enamel = Enamels[index % Enamels.size()];
    // Three places along a list of eight never lands on the enamel's own colour, so the costume
    // stands out.
    const Color costume = Enamels[(index + 3) % Enamels.size()];
    return DrawMedal(RimShape(index), Metals[index % Metals.size()], enamel, [&](Svg& svg) {
        // The corners lie about 72 from the centre, so the arc of that radius follows the enamel's
        // edge. Drawn before the head, which hides the neck.
        svg.Path("M-45 56Q0 30 45 56A72 72 0 0 1-45 56Z", Outlined(Darker(costume, 0.3), Midnight, 2.2));
        svg.At({0, 8, 1.08}, [&] { DrawBoss(svg, index % BossAnimalCount, index % BossHatCount, costume); });
        svg.Circle(0, 72, 15, Outlined(svg.Metal(Metals[index % Metals.size()]), Midnight, 2.2));
        // The suits are even in number, so each keeps its colour when they come round again.
        svg.Path(SuitShapes[index % SuitCount], {0, 72, 0.18}, Fill(index % 2 ? 0xc41e33 : Midnight));
    });
}

std::string DrawDefault() {
    return DrawMedal(RimShape(0), Metals[0], 0x27448f, [](Svg& svg) {
        svg.At({0, -2, 1.12}, [&] { DrawOrnateSpade(svg, svg.Metal(Metals[0]), Midnight, Gold); });
    });
}

} // namespace

Sprites DrawBadges() {
    Sprites sprites{{"game/badges/Default", DrawDefault()}};
    // Weeks count from 1 and designs from 0. Week12 is index 11: animal 0, hat 4, metal 2, enamel
    // 3 and rim 1.
    for (int week = 1; week <= WeekCount; ++week)
        sprites.push_back({fmt::format("game/badges/Week{:02}", week), DrawWeek(week - 1)});
    return sprites;
}

} // namespace spades::art

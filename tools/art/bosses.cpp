/*
 * Draws the head of a weekly boss as flat shapes stacked around the origin. DrawBoss picks one
 * animal and one hat from two tables by index and paints the hat last, over the animal's forehead.
 * The animals are built from shared ears, heads, eyes and snouts, with their own shapes where
 * those don't fit. The order of calls is the order of the layers, so moving a call changes what
 * covers what.
 */
#include "bosses.h"

#include "shapes.h"

namespace spades::art {
namespace {

constexpr Color Ink = 0x261c30;
constexpr Color Pink = 0xf5a3ae;
constexpr Color Gilt = 0xf7cb4d;
constexpr Color Beak = 0xf7a325;

// The line shrinks and grows with the place it is drawn in, so a head drawn at 0.9 gets a line of
// about 2.3 instead of 2.6.
Style Inked(const Paint& paint) {
    return Outlined(paint, Ink, 2.6);
}

void Head(Svg& svg, Color fur) {
    // Spans 45 to each side and from -38 to 42. The hat's origin at -29 therefore puts its brim a
    // little below the top of the skull.
    svg.Path("M0-38C28-38 45-20 45 6C45 30 24 42 0 42S-45 30-45 6C-45-20-28-38 0-38Z", Inked(svg.Shaded(fur, 0.14)));
}

// The point is the centre of the right ear, and mirroring adds the left. Call it before the head,
// which then hides the inner part of the ears.
void RoundEars(Svg& svg, Point at, Color fur, Color inside) {
    svg.Mirrored([&] {
        svg.Circle(at.X, at.Y, 15, Inked(fur));
        svg.Circle(at.X + 1, at.Y, 8, Fill(inside));
    });
}

void PointedEars(Svg& svg, Color fur, Color inside) {
    svg.Mirrored([&] {
        svg.Path("M16-34Q34-52 49-53Q53-32 43-8Z", Inked(fur));
        svg.Path("M28-31Q36-42 44-44Q45-32 41-20Z", Fill(inside));
    });
}

/// Bright eyes under the lowered brows of someone who means to win.
void Eyes(Svg& svg, double y = -2, double x = 18) {
    // Only the right eye is described. Its pupil and highlight sit towards the nose and its brow
    // drops towards it, so after mirroring both eyes look slightly inwards.
    svg.Mirrored([&] {
        svg.Ellipse(x, y, 8, 8.5, Outlined(White, Ink, 1.6));
        svg.Circle(x - 1.5, y + 1, 5, Fill(Ink));
        svg.Circle(x - 3, y - 1, 1.7, Fill(White));
        svg.Path("M-10-7L9-12", {x, y}, Line(Ink, 3.6));
    });
}

void Snout(Svg& svg, Color muzzle, Color nose = Ink) {
    // The muzzle has no outline so that it blends into the face. The mouth's stem starts at 21,
    // where the nose ends.
    svg.Ellipse(0, 22, 19, 15, Fill(muzzle));
    svg.Path("M-7 13Q0 9 7 13Q5 20 0 21Q-5 20-7 13Z", Outlined(nose, Ink, 1.4));
    svg.Path("M-11 26Q-5 32 0 25Q5 32 11 26M0 21V25", Line(Ink, 2.2));
}

void Whiskers(Svg& svg) {
    svg.Mirrored([&] { svg.Path("M24 17L52 12M24 23L51 27", Line(Ink, 1.7)); });
}

void Fox(Svg& svg) {
    PointedEars(svg, 0xee7a2c, Ink);
    // A head of its own, since the shared one has no pointed cheeks. The cream patches stop at 51,
    // short of the tips at 54, to leave the outline visible.
    svg.Path("M0-38C28-38 42-20 44 0L54 14Q34 40 0 43Q-34 40-54 14L-44 0C-42-20-28-38 0-38Z", Inked(0xee7a2c));
    svg.Mirrored([&] { svg.Path("M0 41Q33 38 51 14Q16 0 0 22Z", Fill(Cream)); });
    Eyes(svg);
    Snout(svg, Cream);
}

void Bear(Svg& svg) {
    RoundEars(svg, {37, -28}, 0x9a6238, 0xdcb283);
    Head(svg, 0x9a6238);
    Eyes(svg);
    Snout(svg, 0xe8c596);
}

void Owl(Svg& svg) {
    svg.Mirrored([&] { svg.Path("M18-34L52-42L42-10Z", Inked(0x75563f)); });
    Head(svg, 0x96704f);
    svg.Mirrored([&] {
        // With centres at 19 and a radius of 20, the two discs just meet across the middle, and
        // the beak covers the place where they join.
        svg.Circle(19, 2, 20, Fill(0xf8e8c6));
        svg.Circle(18, 1, 12, Fill(Gilt));
        svg.Path("M8 30Q13 36 18 29", Line(0xf8e8c6, 2.2));
    });
    Eyes(svg, 1);
    svg.Path("M0 8L8 15L0 30L-8 15Z", Inked(Beak));
}

void Cat(Svg& svg) {
    PointedEars(svg, 0x8d94aa, Pink);
    Head(svg, 0x8d94aa);
    Eyes(svg);
    Snout(svg, White, Pink);
    Whiskers(svg);
}

void Frog(Svg& svg) {
    // Replaces the shared head with a wider, flatter one. The bulges at 29 carry the eyes, which
    // are passed the same distance to sit inside them.
    svg.Ellipse(0, 6, 50, 37, Inked(svg.Shaded(0x68c04a)));
    svg.Mirrored([&] {
        svg.Circle(29, -12, 16, Inked(0x7ed15c));
        svg.Circle(5, 7, 1.8, Fill(Ink));
    });
    Eyes(svg, -11, 29);
    svg.Path("M-28 16Q0 38 28 16", Line(Ink, 3));
    svg.Mirrored([&] { svg.Ellipse(36, 14, 6, 4, Fill(Pink)); });
}

void Panda(Svg& svg) {
    RoundEars(svg, {37, -28}, 0x38324a, 0x4e4762);
    Head(svg, White);
    // The patches are tilted, and mirroring turns the other one the opposite way. They must come
    // before the eyes, which lie on top of them.
    svg.Mirrored([&] { svg.At({20, 1, 1, -28}, [&] { svg.Ellipse(0, 0, 13, 17, Fill(0x4e4762)); }); });
    Eyes(svg);
    Snout(svg, White);
}

void Lion(Svg& svg) {
    // The mane goes down first. The head is shrunk to 0.9 so that more of it shows, and the eyes
    // move in from 18 to 16 to match.
    svg.Path(ScallopShape(13, 52), Inked(svg.Shaded(0xb5541f)));
    RoundEars(svg, {33, -26}, 0xf3b94c, 0xb5541f);
    svg.At({0, 1, 0.9}, [&] { Head(svg, 0xf3b94c); });
    Eyes(svg, -2, 16);
    Snout(svg, Cream, 0x8a4028);
}

void Pig(Svg& svg) {
    Head(svg, 0xf8b0b8);
    // Unlike the other ears these are drawn after the head, because they flop over the forehead.
    svg.Mirrored([&] { svg.Path("M24-33Q48-46 56-18Q44-12 36-18Z", Inked(0xee8c9c)); });
    Eyes(svg);
    svg.Ellipse(0, 19, 17, 12, Inked(0xee8c9c));
    svg.Mirrored([&] { svg.Ellipse(6, 19, 2.8, 4.4, Fill(Ink)); });
}

void Penguin(Svg& svg) {
    Head(svg, 0x39456b);
    svg.Path("M0-8C10-30 37-22 37 8C37 28 20 39 0 39S-37 28-37 8C-37-22-10-30 0-8Z", Fill(White));
    Eyes(svg, 1, 17);
    svg.Path("M-13 17Q0 7 13 17L0 30Z", Inked(Beak));
}

void Tiger(Svg& svg) {
    RoundEars(svg, {36, -28}, 0xf59a2a, White);
    Head(svg, 0xf59a2a);
    // One path holds the three stripes of a cheek, and mirroring supplies the other. The stripe on
    // the forehead lies in the middle and is drawn once.
    svg.Mirrored([&] { svg.Path("M43-8L29-1L45 0ZM45 8L28 12L43 17ZM39 24L25 23L33 31Z", Fill(Ink)); });
    svg.Path("M-7-24H7L0-9Z", Fill(Ink));
    Eyes(svg);
    Snout(svg, White, Pink);
}

void Monkey(Svg& svg) {
    RoundEars(svg, {44, 3}, 0x74472e, 0xf2c9a0);
    Head(svg, 0x74472e);
    svg.Path("M0-13C12-30 42-16 29 10C38 32 16 39 0 39S-38 32-29 10C-42-16-12-30 0-13Z", Fill(0xf2c9a0));
    Eyes(svg, -1, 15);
    svg.Mirrored([&] { svg.Circle(3.5, 14, 1.8, Fill(Ink)); });
    // T reflects the last control point, so the grin's left half follows from its right.
    svg.Path("M-16 22H16Q12 33 0 33T-16 22Z", Outlined(White, Ink, 2.2));
}

// Hats sit with the middle of their brim at the origin.

void Crown(Svg& svg, Color color) {
    svg.Path("M-27 2L-35-34L-16-19L0-43L16-19L35-34L27 2Q0-4-27 2Z", Inked(svg.Metal(Gilt)));
    // The pearls repeat the crown's three points by hand, so both must move together.
    for (const Point tip : {Point{-35, -35}, {0, -44}, {35, -35}})
        svg.Circle(tip.X, tip.Y, 4.5, Inked(White));
    svg.Path(DiamondShape, {0, -15, 0.18}, Fill(color));
}

void TopHat(Svg& svg, Color color) {
    svg.Path("M-23-2L-27-46Q0-53 27-46L23-2Z", Inked(svg.Shaded(0x3b3752)));
    svg.Path("M-24-17H24L23-4H-23Z", Inked(color));
    // The brim comes last to cover the lower ends of the hat and its band.
    svg.Path("M-41-7Q0 0 41-7Q40 6 0 6T-41-7Z", Inked(0x3b3752));
    svg.Path(SpadeShape, {0, -33, 0.2}, Fill(Cream));
}

void WizardHat(Svg& svg, Color color) {
    // Here the brim comes first, and the cone's curved foot rests on it.
    svg.Ellipse(0, -2, 45, 9, Inked(Darker(color, 0.2)));
    svg.Path("M-26-4Q-16-34 2-54Q20-56 32-42Q20-44 15-39L26-4Q0 3-26-4Z", Inked(svg.Shaded(color)));
    svg.Path(StarShape(5, 10, 4.5), {0, -19}, Fill(Gilt));
    svg.Circle(32, -41, 4, Inked(Gilt));
}

void PirateHat(Svg& svg, Color color) {
    svg.Path("M-52-4Q-44-24-30-24Q-22-45 0-45T30-24Q44-24 52-4Q26 8 0 1Q-26 8-52-4Z", Inked(Darker(color, 0.45)));
    svg.Path("M-45-7Q-40-19-27-20Q-20-40 0-40T27-20Q40-19 45-7", Line(Gilt, 2.6));
    svg.Path("M-15-26L15-7M15-26L-15-7", Line(Cream, 3.6));
    // Drawn over the crossed bones, with an outline in the hat's own colour that sets it apart
    // from them.
    svg.Path(SpadeShape, {0, -20, 0.24}, Outlined(Cream, Darker(color, 0.45), 7));
}

void HornedHelmet(Svg& svg, Color color) {
    // The horns precede the dome, which hides their roots.
    svg.Mirrored([&] { svg.Path("M26-6Q58-12 48-48Q42-27 20-25Z", Inked(Cream)); });
    svg.Path("M-33 0C-33-46 33-46 33 0Z", Inked(svg.Metal(0xb8c4d8)));
    svg.Rect(-5, -37, 10, 34, 3, Inked(color));
    svg.Rect(-36, -7, 72, 12, 5, Inked(color));
    svg.Path("M-27-1H28", Dotted(Gilt, 4, 9));
}

void CowboyHat(Svg& svg, Color color) {
    svg.Path("M-26-4Q-26-46-11-43Q0-36 11-43Q26-46 26-4Z", Inked(svg.Shaded(0xc98f4e)));
    svg.Path("M-25-18Q0-13 25-18L26-4H-26Z", Inked(color));
    svg.Path("M-55-19Q-36-4 0-6Q36-4 55-19Q52 7 0 7T-55-19Z", Inked(svg.Shaded(0xb87c3e)));
    svg.Path(StarShape(5, 8, 3.8), {0, -24}, Outlined(Gilt, Ink, 1.2));
}

void JesterCap(Svg& svg, Color color) {
    svg.Path("M-14-6Q-16-34 0-48Q16-34 14-6Z", Inked(Cream));
    svg.Mirrored([&] {
        svg.Path("M0-2Q6-42 32-38Q48-34 51-18Q32-28 30-2Z", Inked(svg.Shaded(color)));
        svg.Circle(51, -15, 5.5, Inked(Gilt));
    });
    svg.Circle(0, -48, 5.5, Inked(Gilt));
    // The band closes the cap by covering the lower ends of all its lobes.
    svg.Rect(-33, -6, 66, 11, 5, Inked(Gilt));
}

// A week's design selects by position, so reordering changes the bosses of existing weeks. A list
// shorter than its count would still compile and leave null functions at the end.
constexpr std::array<void (*)(Svg&), BossAnimalCount> Animals{Fox,  Bear, Owl,     Cat,   Frog,  Panda,
                                                              Lion, Pig,  Penguin, Tiger, Monkey};
constexpr std::array<void (*)(Svg&, Color), BossHatCount> Hats{Crown,        TopHat,    WizardHat, PirateHat,
                                                               HornedHelmet, CowboyHat, JesterCap};

} // namespace

// Either index throws when out of range. The tallest hat's tip at -54, moved up by 29, comes to
// -83, and its outline brings it close to the 85 that callers allow for.
void DrawBoss(Svg& svg, int animal, int hat, Color hatColor) {
    Animals.at(animal)(svg);
    svg.At({0, -29}, [&] { Hats.at(hat)(svg, hatColor); });
}

} // namespace spades::art

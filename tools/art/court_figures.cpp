/*
 * Paints jacks, queens and kings from fixed paths in layers, where whatever is drawn later hides
 * what lies under it. Each rank has its own method, which combines the shared robe, face and crown
 * with its own hair, collar and headwear. The held object and the hand come last, over the
 * finished body. The suit picks the skin, hair, crown and object, while the caller's livery
 * colours the clothes. The hem length decides how far the robe runs down and whether a sleeve is
 * drawn.
 */
#include "court_figures.h"

#include <fmt/core.h>

namespace spades::art {
namespace {

constexpr Color Ink = 0x2a2038;
constexpr Color Gilt = 0xf4c84e;
constexpr Color Lips = 0xcf3345;
constexpr Color Steel = 0xe4edf8;
constexpr double InkWidth = 1.7;

struct Looks {
    Color Skin;
    Color Hair;
};

/// By suit, then jack, queen and king.
constexpr Looks Cast[SuitCount][3] = {
    {{0xf6cfa8, 0x4a3328}, {0xfbdcc0, 0x39304f}, {0xf6cfa8, 0xe6e9f0}},
    {{0xfbdcc0, 0xe5a53c}, {0xfbdcc0, 0xb8482a}, {0xf3c59c, 0x8a4f2a}},
    {{0xc98e62, 0x382a2c}, {0xbf8156, 0x382a2c}, {0xb97c52, 0xc5c8d2}},
    {{0xf6cfa8, 0xc2592b}, {0xf8d5b3, 0xeeb94e}, {0xe3ad7f, 0x44343a}},
};

/// A crown for each suit's king. The queens wear the same, smaller.
constexpr std::array<std::string_view, SuitCount> Crowns{
    "M-26 0L-34-32L-16-17L0-36L16-17L34-32L26 0Z",
    "M-26 0Q-27-18-35-30Q-14-8 0-34Q14-8 35-30Q27-18 26 0Z",
    "M-26 0L-33-29H-22L-19-17H-9L-7-33H7L9-17H19L22-29H33L26 0Z",
    "M-26 0L-35-28L-22-16L-17-32L-8-17L0-36L8-17L17-32L22-16L35-28L26 0Z",
};

Style Inked(const Paint& paint) {
    return Outlined(paint, Ink, InkWidth);
}

/// Draws one figure from back to front.
class Figure {
public:
    // Cast is indexed by the enum values, so its rows must follow Suit and its columns Court, with
    // jack 0, queen 1 and king 2. The gold and hair paints are made once here and shared by all
    // the layers.
    Figure(Svg& svg, Court court, Suit suit, const Livery& livery, double hem)
        : _Svg(svg),
          _Court(court),
          _Suit(suit),
          _Livery(livery),
          _Hem(hem),
          _Looks(Cast[suit][static_cast<int>(court)]),
          _Gold(svg.Metal(Gilt)),
          _Hair(svg.Shaded(_Looks.Hair, 0.15)) {}

    void Draw() {
        switch (_Court) {
        case Court::Jack:
            DrawJack();
            break;
        case Court::Queen:
            DrawQueen();
            break;
        case Court::King:
            DrawKing();
            break;
        }
        // The regalia is drawn around its own hand, so this place alone decides where the figure
        // holds it: 43 to the right and 6 above the origin, slightly reduced.
        _Svg.At({43, -6, 0.94}, [&] { DrawRegalia(); });
    }

private:
    // The back hair goes under the neck and face, and the fringe over the forehead. The hat then
    // covers the top of the fringe and the foot of the feather, and its band covers the hat's
    // lower edge.
    void DrawJack() {
        DrawRobe();
        _Svg.Path("M-26-102C-36-88-37-72-33-62Q-26-55-16-60H16Q26-55 33-62C37-72 36-88 26-102Z", Inked(_Hair));
        _Svg.Rect(-9, -62, 18, 20, 4, Inked(Darker(_Looks.Skin, 0.1)));
        _Svg.Mirrored([&] { _Svg.Path("M0-43L-12-54L-32-45L-15-27Z", Inked(White)); });
        _Svg.Circle(0, -41, 4, Inked(_Gold));
        DrawFace();
        _Svg.Path("M-25-84Q-28-104-14-106H24Q27-94 25-84Q20-92 17-97Q2-90-17-96Z", Inked(_Hair));
        _Svg.Path("M8-116C8-140-16-152-44-142Q-36-139-33-136L-39-133Q-28-131-25-127L-29-124Q-10-122 8-116Z",
                  Inked(_Svg.Shaded(Cream, 0.1)));
        _Svg.Path("M-27-101C-48-110-30-126 4-129C36-132 48-114 27-104Z", Inked(_Svg.Shaded(_Livery.Robe)));
        _Svg.Path("M-27-99L-28-108Q0-117 28-110L27-101Q0-107-27-99Z", Inked(_Gold));
        _Svg.Circle(-13, -110, 6, Inked(_Livery.Tunic));
    }

    // The long hair is drawn before the robe so that it falls behind the shoulders. The front
    // locks wait until after the face, which would otherwise cover them.
    void DrawQueen() {
        _Svg.Path("M0-112C-30-112-36-92-35-78C-46-66-37-58-44-46C-48-34-36-28-24-32H24C36-28 48-34 44-46"
                  "C37-58 46-66 35-78C36-92 30-112 0-112Z",
                  Inked(_Hair));
        DrawRobe();
        _Svg.Path("M-8-62V-51Q-14-46-27-44Q-20-25 0-25T27-44Q14-46 8-51V-62Z", Inked(Darker(_Looks.Skin, 0.05)));
        _Svg.Path("M-29-44Q-22-23 0-23T29-44", Line(Gilt, 4));
        _Svg.Path("M-12-47Q0-31 12-47", Dotted(White, 4.4, 4.8));
        DrawFace();
        _Svg.Mirrored([&] {
            _Svg.Path("M0-102Q-8-88-25-84C-32-96-22-112 0-112Z", Inked(_Hair));
            _Svg.Path("M-31-72Q-38-62-35-54", Line(Lighter(_Looks.Hair, 0.3), 1.6));
            _Svg.Path("M-14-81L-17-83", Line(Ink, 1.5));
            _Svg.Circle(-25, -68, 3.2, Outlined(Gilt, Ink, 1));
        });
        _Svg.Path("M-6.5-65Q-3-68.5 0-66.5Q3-68.5 6.5-65Q0-57.5-6.5-65Z", Fill(Lips));
        _Svg.At({0, -107, 0.8}, [&] { DrawCrown(); });
    }

    // The beard is painted over the lower face, so the lips have to follow it and the moustache
    // comes last. The cap goes under the crown and shows between its points.
    void DrawKing() {
        DrawRobe();
        _Svg.Mirrored([&] {
            _Svg.Path("M-10-54Q-42-56-54-34Q-42-20-14-22Z", Inked(White));
            // These spots stand inside Mirrored, so three of them serve both halves of the collar.
            for (const Point spot : {Point{-42, -33}, {-32, -38}, {-29, -27}})
                _Svg.Path(LeafShape, {spot.X, spot.Y + 2, 0.08}, Fill(Ink));
            _Svg.Path("M-22-104C-36-96-34-80-38-70C-42-56-28-50-18-58Z", Inked(_Hair));
        });
        DrawFace();
        _Svg.Path("M-25-78C-29-54-16-38 0-28C16-38 29-54 25-78Q20-66 10-67H-10Q-20-66-25-78Z", Inked(_Hair));
        _Svg.Path("M-5-61Q0-55 5-61Z", Outlined(Lips, Ink, 1));
        _Svg.Mirrored([&] {
            _Svg.Path("M0-69Q-7-73-12-67Q-16-63-21-66Q-17-56-7-60Q-2-61 0-64Z", Inked(Lighter(_Looks.Hair, 0.12)));
            _Svg.Path("M-12-52Q-10-45-5-41", Line(Ink, 1.2, 0.4));
        });
        _Svg.At({0, -103}, [&] {
            _Svg.Path("M-26-6C-28-36 28-36 26-6Z", Inked(_Livery.Tunic));
            DrawCrown();
        });
    }

    void DrawRobe() {
        // The robe spans FigureHalfWidth to each side and ends at y = _Hem. With a hem of 0 it is
        // cut off level with the origin, where a two-way card turns the figure round.
        _Svg.Path(fmt::format("M-{1} {0}V-20Q-52-44-12-50H12Q52-44 {1}-20V{0}Z", _Hem, FigureHalfWidth),
                  Inked(_Svg.Shaded(_Livery.Robe)));
        _Svg.Path(fmt::format("M-22-46L-19 {0}H19L22-46Z", _Hem), Inked(_Svg.Shaded(_Livery.Tunic)));
        _Svg.Mirrored([&] {
            _Svg.Path(fmt::format("M-28-45L-26 {0}H-18L-20-46Z", _Hem), Inked(_Gold));
            _Svg.Path(fmt::format("M-44-34Q-50-20-50 {}", _Hem - 3), Dotted(Gilt, 3, 6.5));
            // The number of sparkles follows the hem. A hem of 0 still gets one at -12, and a hem
            // of 47.6 gets three, at -12, 7 and 26, since 45 would come within 8 of the edge.
            for (double y = -12; y < _Hem - 8; y += 19)
                _Svg.Path(SparkleShape, {-38, y, 0.13}, Fill(Gilt));
        });
        // The emblem moves down and grows with the robe: at hem 0 it sits at -13 with scale 0.17,
        // at hem 47.6 at about 10.8 with scale 0.31.
        _Svg.Path(SuitShapes[_Suit], {0, _Hem / 2 - 13, 0.17 + _Hem / 330}, Fill(Cream));
    }

    // Only the jack's mouth is drawn here. The queen and king add their own lips after this call,
    // the king because his beard would cover them.
    void DrawFace() {
        _Svg.Path("M-25-88C-25-114 25-114 25-88C25-68 15-54 0-54S-25-68-25-88Z", Inked(_Looks.Skin));
        _Svg.Mirrored([&] {
            _Svg.Ellipse(-15, -72, 5.2, 3.6, Fill(0xf0625d, 0.35));
            _Svg.Ellipse(-10, -81, 3, 3.7, Fill(Ink));
            _Svg.Path("M-15-88Q-10-91-5-88.5", Line(Darker(_Looks.Hair, 0.4), _Court == Court::King ? 2.6 : 1.6));
        });
        // The glints are not mirrored: each sits 1 to the right of its eye's centre, at -10 and
        // 10, so both eyes catch the light from the same side.
        for (const double x : {-9.0, 11.0})
            _Svg.Circle(x, -82.3, 1.1, Fill(White));
        _Svg.Path("M-3-72Q0-69.5 3-72", Line(Darker(_Looks.Skin, 0.4), 1.5));
        if (_Court == Court::Jack)
            _Svg.Path("M-7-65Q0-59 7-65", Line(0x8e2a32, 1.9));
    }

    // The crown stands on the origin and callers place it on the head. The pearls have fixed
    // places, so every outline in Crowns needs its outer points near (33, -31) on both sides and
    // its middle one near (0, -37). The band comes after the outline to cover its foot.
    void DrawCrown() {
        _Svg.Path(Crowns[_Suit], Inked(_Gold));
        _Svg.Mirrored([&] { _Svg.Circle(-33, -31, 3.6, Inked(White)); });
        _Svg.Circle(0, -37, 4.2, Inked(White));
        _Svg.Path(SuitShapes[_Suit], {0, -16, 0.14}, Fill(_Livery.Robe));
        _Svg.Rect(-28, -6, 56, 9, 4, Inked(_Gold));
        for (const double x : {-18.0, -6.0, 6.0, 18.0})
            _Svg.Circle(x, -1.5, 2.2, Fill(_Livery.Tunic));
    }

    /// What the figure holds, with the hand at the origin: a sword, a halberd, a flower or a sceptre.
    void DrawRegalia() {
        // Black kings hold the sword and black jacks the halberd. Queens hold a flower in any
        // suit, so the last branch, the sceptre, is left to the red kings and jacks.
        const bool armed = _Suit == Spades || _Suit == Clubs;
        if (_Court == Court::King && armed) {
            _Svg.Path("M-5.5-12V-92L0-106L5.5-92V-12Z", Inked(Steel));
            _Svg.Path("M0-92V-16", Line(0x8fa3c4, 1.5));
            _Svg.Rect(-13, -15, 26, 7, 3.5, Inked(_Gold));
        } else if (_Court == Court::Queen) {
            _Svg.Path("M0 8V-58", Line(0x2c7a48, 3.4));
            _Svg.Mirrored([&] { _Svg.Path(LeafShape, {0, -26, 0.19, 35}, Outlined(0x4bb26e, Ink, 7)); });
            // The suit's number adds petals, from 5 for the first suit to 8 for the fourth, so no
            // two queens hold the same flower.
            _Svg.At({0, -60}, [&] { _Svg.Path(ScallopShape(5 + _Suit, 10), Inked(_Livery.Tunic)); });
            _Svg.Circle(0, -60, 4.4, Inked(Gilt));
        } else if (_Court == Court::Jack && armed) {
            _Svg.Rect(-2.4, -86, 4.8, 96, 2, Inked(0x9a6433));
            _Svg.Path("M0-112L5-94L2-86Q8-86 11-92Q18-76 11-62Q8-70 2-71L-11-78L-2-84L-5-94Z", Inked(Steel));
        } else {
            _Svg.Rect(-2.6, -72, 5.2, 82, 2, Inked(_Gold));
            _Svg.Rect(-6, -68, 12, 5, 2.5, Inked(_Gold));
            _Svg.Path(SuitShapes[_Suit], {0, -80, 0.25}, Outlined(_Gold, Ink, 7));
        }
        // The sleeve hangs 56 below the hand, which is about 47 below the figure's origin after
        // the move and scaling in Draw. A figure with no hem ends at the origin, so there the
        // sleeve would stick out beneath it.
        if (_Hem > 0) {
            _Svg.Path("M-7 8H8Q14 18 14 30V56H-4Q-11 32-7 8Z", Inked(_Svg.Shaded(_Livery.Robe, 0.35)));
            _Svg.Rect(-9, 4, 19, 8, 3, Inked(White));
        }
        // The hand covers both the shaft and the cuff, so that it seems to grip what it holds.
        _Svg.Rect(-8, -8, 16, 15, 6, Inked(_Looks.Skin));
        _Svg.Path("M-7-3H0M-7 2H0", Line(Ink, 1));
    }

    // Members are initialised in the order they stand here. _Hair reads _Looks, so _Looks must
    // stay above it.
    Svg& _Svg;
    Court _Court;
    Suit _Suit;
    Livery _Livery;
    double _Hem;
    Looks _Looks;
    Paint _Gold;
    Paint _Hair;
};

} // namespace

void DrawCourtFigure(Svg& svg, Court court, Suit suit, const Livery& livery, double hem) {
    Figure(svg, court, suit, livery, hem).Draw();
}

} // namespace spades::art

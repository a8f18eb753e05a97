// The five sets of card faces. Where most of a hand may be played, the locked cards show only the left fifth of
// themselves, so the index keeps inside that strip and everything else keeps out of it.

#include "card_stock.h"
#include "court_figures.h"
#include "families.h"

#include <fmt/core.h>

namespace spades::art {
namespace {

enum Rank { Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace, RankCount };

/// Pen strokes in a box 30 wide and 64 high, so that the index needs no font.
constexpr std::array<std::string_view, RankCount> RankStrokes{
    "M-13.5-18C-12-37 13.5-37 13.5-15C13.5 0-7.5 13-14 32H15",
    "M-13-22C-7.5-37 13-35 13-17C13-7.5 7-2-1.5-2C9-2 14 4 14 15C14 36-10 37-14 21",
    "M7.5 32V-32L-15.5 15H15.5",
    "M12-32H-10L-12-2C-3-13 14-8.5 14 12C14 35-7.5 38-14 23.5",
    "M10-30C-6-37-14-19-14 8.5C-14 40.5 14 39.5 14 12C14-13-11-14-14 9.5",
    "M-14-32H14Q1.5-4.5-4 32",
    "M0-3C-16.5-5-16.5-32 0-32S16.5-5 0-3C-19.5-1-19.5 32 0 32S19.5-1 0-3Z",
    "M-10 30C6 37 14 19 14-8.5C14-40.5-14-39.5-14-12C-14 13 11 14 14-9.5",
    "M-18-25L-13-32V32M6.5-32C-0.5-32-2.5-19-2.5 0S-0.5 32 6.5 32S15.5 19 15.5 0S13.5-32 6.5-32Z",
    "M-1.5-32H11V13C11 37-11 38-13.5 17",
    "M0-32C-11-32-15.5-18-15.5 0S-11 31 0 31S15.5 18 15.5 0S11-32 0-32ZM2 14L15.5 37",
    "M-13-32V32M13.5-32L-11 6.5M-2-6.5L15 32",
    "M-15.5 32L0-32L15.5 32M-10.5 14H10.5",
};

/// Where the pips of a rank go: rows of two and rows of one, from -1 at the top to 1 at the bottom.
struct PipLayout {
    double Size;
    std::vector<double> Pairs;
    std::vector<double> Singles;
};

const std::array<PipLayout, Jack> PipLayouts{{
    {0.74, {}, {-0.8, 0.8}},
    {0.7, {}, {-0.92, 0, 0.92}},
    {0.5, {-0.85, 0.85}, {}},
    {0.5, {-0.85, 0.85}, {0}},
    {0.5, {-0.92, 0, 0.92}, {}},
    {0.48, {-1, 0, 1}, {-0.5}},
    {0.48, {-1, 0, 1}, {-0.5, 0.5}},
    {0.44, {-1.06, -0.37, 0.37, 1.06}, {0}},
    {0.43, {-1.08, -0.36, 0.36, 1.08}, {-0.72, 0.72}},
}};

enum class Layout {
    /// Reads the same both ways up, like a printed deck.
    TwoWay,
    /// One index, with larger pips and a full portrait beside it.
    Upright,
};

struct FaceSet {
    Layout Arrangement;
    Color Paper;
    Color Panel;
    /// How far the paper, the panel and the wall behind a portrait are each dyed towards the colour of the suit's
    /// robes.
    double PaperDye;
    double PanelDye;
    double WallDye;
    Color Trim;
    double PenWidth;
    std::array<Color, SuitCount> Inks;
    std::array<Livery, SuitCount> Liveries;
};

// clang-format off
constexpr std::array<FaceSet, 5> FaceSets{{
    // Parchment
    {Layout::TwoWay, 0xfcf0d2, 0xf2dca8, 0, 0, 0, 0xb0802e, 10.5, {0x2e2018, 0xb01c22, 0x2e2018, 0xb01c22},
     {{{0x3c4a55, 0xa5622b}, {0x9c2b2b, 0x4d6660}, {0x4f6238, 0x8c3a2c}, {0xb4562a, 0x524268}}}},
    // Four Colour
    {Layout::Upright, White, White, 0, 0.13, 0.62, 0xaab4c6, 12, {0x161b2b, 0xd81e34, 0x0c7f3c, 0x145fd0},
     {{{0x333c58, 0x7b6bb8}, {0xd81e34, 0x8c1630}, {0x18934c, 0x0d5a3a}, {0x2470e0, 0x183b85}}}},
    // Classic
    {Layout::Upright, White, 0xfdf2d6, 0, 0, 0, 0xd2a43c, 11.5, {0x141a2e, 0xd41b31, 0x141a2e, 0xd41b31},
     {{{0x27448f, 0xc9303e}, {0xd12b3c, 0x27448f}, {0x1d6b58, 0x7a3d96}, {0xe04a32, 0x1b7887}}}},
    // Midnight
    {Layout::Upright, 0x1f2e56, 0x111a36, 0, 0, 0.4, Gold, 11, {0xfbe7ae, 0xff7b78, 0xfbe7ae, 0xff7b78},
     {{{0x4c6fd0, 0x6a3fa8}, {0xd8404f, 0x7a2450}, {0x2a9683, 0x24558c}, {0xe26a45, 0x8c2c48}}}},
    // Sorbet
    {Layout::Upright, White, White, 0.24, 0, 0.12, White, 12.5, {0x43288f, 0xc9175a, 0x07665f, 0xb34205},
     {{{0x8465d8, 0xe0609a}, {0xf0608f, 0x8465d8}, {0x2cb0a0, 0xe8705a}, {0xf58f3c, 0x2a9aa8}}}},
}};
// clang-format on

/// The frame that keeps the pips apart from the index, and how the pips are set out in it.
struct Panel {
    double CentreX;
    double HalfWidth;
    double PipColumn;
    double PipScale;
    double AceScale;
};

constexpr Panel TwoWayPanel{0, 46, 21.5, 0.82, 0.98};
constexpr Panel UprightPanel{32, 74, 35, 1.15, 1.3};
constexpr double PanelHalfHeight = 155;
constexpr double PipRowSpan = 110;
// The rank and the suit stand on one column, in the middle of the strip that a locked card shows.
constexpr double IndexX = (CardFace::Index.Left + CardFace::Index.Right) / 2.0 - CardCentre.X;

bool IsDark(const FaceSet& set) {
    return set.Paper < 0x800000;
}

/// Prints one card of one set.
class Face {
public:
    Face(Svg& svg, const FaceSet& set, Rank rank, Suit suit)
        : _Svg(svg),
          _Set(set),
          _Rank(rank),
          _Suit(suit),
          _Ink(set.Inks[suit]),
          _Robe(set.Liveries[suit].Robe),
          _Pip(svg.Linear({{0, Lighter(_Ink, 0.1)}, {1, Darker(_Ink, 0.06)}})),
          _TwoWay(set.Arrangement == Layout::TwoWay),
          _Panel(_TwoWay ? TwoWayPanel : UprightPanel) {}

    void Draw() {
        _Svg.At({_Panel.CentreX, 0}, [&] {
            if (_Rank < Jack)
                DrawPips();
            else if (_Rank == Ace)
                DrawAce();
            else if (_TwoWay)
                DrawTwoWayCourt();
            else
                DrawPortrait();
        });
        _Svg.Around(_TwoWay ? 2 : 1, [&] { DrawIndex(); });
    }

private:
    Paint Wash(double dye) {
        const Color wash = Mix(_Set.Panel, _Robe, dye);
        return _Svg.Radial({{0, Lighter(wash, IsDark(_Set) ? 0.08 : 0.5)}, {1, wash}}, 0.6);
    }

    void DrawPanel(const Style& style) {
        _Svg.Rect(-_Panel.HalfWidth, -PanelHalfHeight, _Panel.HalfWidth * 2, PanelHalfHeight * 2, 6, style);
    }

    void DrawEmptyPanel() { DrawPanel(Outlined(Wash(_Set.PanelDye), _Set.Trim, 1.8)); }

    void DrawIndex() {
        // The ten's two figures share the width of one, so they are drawn finer.
        const double pen = _Rank == Ten ? _Set.PenWidth * 0.72 : _Set.PenWidth;
        _Svg.Path(RankStrokes[_Rank], {IndexX, -116.5}, Line(_Ink, pen));
        _Svg.Path(SuitShapes[_Suit], {IndexX, -49, 0.44}, Fill(_Ink));
    }

    void DrawPips() {
        DrawEmptyPanel();
        const PipLayout& layout = PipLayouts[_Rank];
        const auto drawPip = [&](double x, double row) {
            const double degrees = _TwoWay && row > 0 ? 180 : 0;
            _Svg.Path(SuitShapes[_Suit], {x, row * PipRowSpan, layout.Size * _Panel.PipScale, degrees}, Fill(_Pip));
        };
        for (const double row : layout.Pairs) {
            drawPip(-_Panel.PipColumn, row);
            drawPip(_Panel.PipColumn, row);
        }
        for (const double row : layout.Singles)
            drawPip(0, row);
    }

    void DrawAce() {
        if (!_TwoWay)
            DrawEmptyPanel();
        const Color ornament = _Set.PaperDye + _Set.PanelDye > 0 ? Lighter(_Robe, 0.25) : _Set.Trim;
        _Svg.At({0, 0, _Panel.AceScale}, [&] {
            _Svg.Around(2, [&] { DrawFlourish(ornament); });
            if (_Suit != Spades) {
                _Svg.Path(SuitShapes[_Suit], Fill(_Pip));
                return;
            }
            _Svg.At({0, 0, 1.17}, [&] {
                _Svg.Path(SpadeShape, Line(Gold, 3.5));
                DrawOrnateSpade(_Svg, _Pip, IsDark(_Set) ? _Set.Panel : Lighter(_Ink, 0.08), 0xf0cf78);
            });
        });
    }

    void DrawFlourish(Color color) {
        _Svg.At({0, -76}, [&] {
            _Svg.Path(LeafShape, {0, 0, 0.32}, Fill(color));
            _Svg.Circle(0, 5, 3, Fill(color));
            _Svg.Mirrored([&] {
                _Svg.Path(LeafShape, {4, -1, 0.22, 38}, Fill(color));
                _Svg.Path("M7 4C18-6 38-8 40 4C41 14 28 15 28 7", Line(color, 2.4));
            });
        });
    }

    void DrawTwoWayCourt() {
        _Svg.Path("M-34-155H95Q105-155 105-145V-4Q105 6 95 6H54Q44 6 44 16V145Q44 155 34 155H-95Q-105 155-105 145V4"
                  "Q-105-6-95-6H-54Q-44-6-44-16V-145Q-44-155-34-155Z",
                  Outlined(Wash(_Set.WallDye), _Set.Trim, 2));
        _Svg.Around(2, [&] { _Svg.At({30, -4}, [&] { DrawFigure(0); }); });
        _Svg.Rect(-106, -6, 212, 12, 6, Outlined(_Svg.Metal(0xf0c550), DarkGold, 1.5));
        _Svg.Path("M-96 0H97", Dotted(_Robe, 4.5, 12));
    }

    /// The figure's shoulders and hem just meet the frame, which is drawn last to cover their edges.
    void DrawPortrait() {
        constexpr double ChestY = 92;
        const double scale = (_Panel.HalfWidth - 1) / FigureHalfWidth;
        DrawPanel(Fill(Wash(_Set.WallDye)));
        const Color halo = _Set.WallDye > 0 ? Lighter(_Robe, IsDark(_Set) ? 0.1 : 0.7) : Gold;
        _Svg.Circle(0, -30, 63, Fill(halo, 0.5));
        _Svg.Circle(0, -30, 68, Line(halo, 1.6));
        _Svg.Path(SuitShapes[_Suit], {0, -127, 0.36}, Fill(_Pip));
        _Svg.Mirrored([&] { _Svg.Path(SparkleShape, {44, -127, 0.18}, Fill(halo)); });
        _Svg.At({0, ChestY, scale}, [&] { DrawFigure((PanelHalfHeight - 2 - ChestY) / scale); });
        DrawPanel(Line(_Set.Trim, 4));
    }

    void DrawFigure(double hem) {
        DrawCourtFigure(_Svg, static_cast<Court>(_Rank - Jack), _Suit, _Set.Liveries[_Suit], hem);
    }

    Svg& _Svg;
    const FaceSet& _Set;
    Rank _Rank;
    Suit _Suit;
    Color _Ink;
    Color _Robe;
    Paint _Pip;
    bool _TwoWay;
    Panel _Panel;
};

Svg DrawFace(const FaceSet& set, Rank rank, Suit suit) {
    const Color paper = Mix(set.Paper, set.Liveries[suit].Robe, set.PaperDye);
    const Color edge = IsDark(set) ? set.Trim : Darker(paper, 0.36);
    return DrawCard(paper, Mix(paper, 0x8a7040, 0.06), edge, [&](Svg& svg) { Face(svg, set, rank, suit).Draw(); });
}

} // namespace

Sprites DrawCardFaces() {
    Sprites sprites;
    int number = 0;
    for (const FaceSet& set : FaceSets) {
        ++number;
        for (int id = 0; id < RankCount * int{SuitCount}; ++id)
            sprites.push_back({fmt::format("themes/faces/FrontCardTheme{:02}/{}", number, id),
                               DrawFace(set, Rank(id / SuitCount), Suit(id % SuitCount)).Text()});
    }
    return sprites;
}

} // namespace spades::art

#pragma once

// Where things lie on the picture of a card, in the picture's own units from its top left corner. The art is drawn to
// these, and a hand leaves every card's index in sight.
namespace spades::CardFace {

constexpr int Width = 250;
constexpr int Height = 350;

struct Box {
    int Left = 0;
    int Top = 0;
    int Right = Width;
    int Bottom = Height;
};

// The card itself; its shadow lies around it.
constexpr Box Paper{8, 6, 242, 340};
// The rank, and the suit beneath it, in the top left corner. Where most of a hand may be played, the locked cards lie
// closest together and show only this much of their left edge.
constexpr Box Index{11, 18, 56, 148};

} // namespace spades::CardFace

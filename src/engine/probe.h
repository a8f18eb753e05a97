#pragma once

#include "engine/node.h"

#include <optional>

// Looks at the scene as a player does, and touches it through the window's own input path. For tests and tools.
namespace spades::Probe {

// The active object with that name; "UIBidScreen/Confirm" looks for Confirm inside UIBidScreen. Of several, the one
// drawn on top.
Node Find(std::string_view path);
// What Find gives for each path, from one look at the scene, but among enabled items only: those below a disabled one
// only draw, and are never to be tapped.
std::vector<Node> FindEach(const std::vector<std::string>& paths);
// As Find, among the objects lifted to that sorting order only, as overlays are. While nothing is on that layer the
// look costs next to nothing, where Find walks the whole scene.
Node FindOnLayer(int order, std::string_view path);
// The names from its template down to the object, for messages.
std::string PathOf(const Node& node);

// A world position at which a tap reaches this control, or one inside it, and does something. Nothing while it is
// hidden, covered, disabled or off the screen.
std::optional<Vec2> TapPoint(const Node& node);
// Every control that has such a point.
std::vector<Node> Controls();
// Scrolls the views around the object so that it is in sight.
void ScrollTo(const Node& node);

void Press(Vec2 world);
// As Press, at a point that TapPoint has just given: the scene is laid out for it already, if nothing has moved since.
void PressAtTapPoint(Vec2 world);
void Move(Vec2 world);
void Release(Vec2 world);
// Minimises the window, or shows it again, as the desktop does.
void SetMinimised(bool minimised);
// Into the field that has the focus; "\n" is the enter key and "\b" the backspace key.
void Type(std::string_view text);

// The texts of the active labels in and below the object.
std::vector<std::string> Texts(const Node& root);
// One line for each active label whose text is cut off or spills out of it.
std::vector<std::string> LayoutFaults();

// Draws the window. The file's extension chooses the format.
void SavePicture(const std::string& path);
Color ColorAt(Vec2 world);
// The window's pixels as its own next frame draws them, with only what asked to be laid out laid out first.
std::string DrawnPixels();
// A sprite drawn alone at that size in pixels, row by row from its top left corner.
std::vector<Color> PictureOf(std::string_view sprite, int width, int height);
// Draws the window while the thread that Qt shares its large fills with is kept busy, and tells whether the drawing
// was done before that thread was let go (half a minute at the latest).
bool DrawsWhileQtsSharedThreadIsBusy();
// Of a sprite's picture at the size it is drawn, the part that it paints, keeps and draws, in that picture's pixels.
struct PicturePart {
    int X = 0, Y = 0, Width = 0, Height = 0;
    int WholeWidth = 0, WholeHeight = 0;
};
PicturePart PicturePartOf(const Node& sprite);
// Lets the sprite paint and draw its whole picture, as though all of it could be seen, to compare what is drawn.
void DrawWhole(const Node& sprite);
// How many plates' pictures were painted as they were drawn, on the main thread, rather than ahead on another.
int PlatesPaintedAsDrawn();
// What all the cached pictures take, those that items show among them.
std::size_t PictureBytes();
// What the pictures kept for screens that may come back take, beyond those that items show.
std::size_t UnshownPictureBytes();
// What the pictures painted ahead for a screen yet to come take, of those that no item has taken yet.
std::size_t HeldPictureBytes();
// How many times a picture was painted again on the painting threads, at the same size, since the game started.
int PicturesPaintedAheadAgain();
// The shown sprites and plates whose pictures, at the size they are to be drawn, are neither painted nor being painted,
// and so would be painted as they are drawn: each as "sprite SOURCE in TEMPLATE" or "plate in TEMPLATE".
std::vector<std::string> PicturesLeftToPaint();

} // namespace spades::Probe

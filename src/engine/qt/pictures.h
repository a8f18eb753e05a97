#pragma once

#include <QImage>
#include <QQuickItem>
#include <QSGNode>
#include <functional>

// What the items share that are painted once, at the device's resolution, and then drawn as an image.
namespace spades {

// Makes the item paint again when the window's scale changes, and let go of its picture while it is hidden.
void PreparePictureItem(QQuickItem& item);

// Device pixels per canvas unit.
double PixelDensity();

// From a cache of the pictures used last.
QImage CachedPicture(const QString& key, const std::function<QImage()>& make);

// The bytes of all the cached pictures, shown or not.
qsizetype CachedPictureBytes();
// The bytes of the cached pictures that no item shows any more.
qsizetype UnshownPictureBytes();
// The bytes of the pictures painted ahead and held for a screen yet to come that no item has taken yet, once painted.
qsizetype HeldPictureBytes();
// How many times a picture was painted ahead that had been painted ahead before.
int PicturesPaintedAheadAgain();
// Whether the picture is cached, or being painted or painted ahead.
bool IsCachedOrPainting(const QString& key);

// Starts painting the picture of that many pixels on another thread, unless it is cached or being painted. The next
// CachedPicture for that key waits for it. What `make` uses must be safe on any thread.
void PaintAhead(const QString& key, QSize pixels, std::function<QImage()> make);

// Waits for the pictures being painted ahead and drops them, as they are painted with Qt, which must outlive that.
void FinishPainting();

// Runs `paint`, and holds what the PaintAhead calls in it paint, as pictures of a screen that is yet to be made, which
// no item shows until then: each until an item takes it, and none for longer than that many seconds.
void PaintAheadFor(double seconds, const std::function<void()>& paint);

// Draws the picture over the whole item, or at that place within it.
QSGNode* PictureNode(QQuickItem& item, const QImage& picture);
QSGNode* PictureNode(QQuickItem& item, const QImage& picture, const QRectF& place);

} // namespace spades

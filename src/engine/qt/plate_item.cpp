/*
 * Paints a rounded plate into an image of the item's size in pixels and shows it as a picture
 * node. Polishing starts the painting on another thread under a key made from what Render uses,
 * and drawing asks the cache for the same key, handing it a way to paint on the spot. A change of
 * look or size therefore has to both polish and update.
 */
#include "engine/qt/plate_item.h"

#include "engine/qt/host.h"
#include "engine/qt/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace spades {

PlateItem::PlateItem(QQuickItem* parent) : QQuickItem(parent) {
    PreparePictureItem(*this);
    connect(this, &PlateItem::changed, this, &QQuickItem::update);
    connect(this, &PlateItem::radiusChanged, this, &QQuickItem::update);
    for (const auto signal : {&PlateItem::changed, &PlateItem::radiusChanged})
        connect(this, signal, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    connect(&Host::Get().Stage(), &QQuickItem::scaleChanged, this, &QQuickItem::polish);
}

void PlateItem::updatePolish() {
    // Polished once laid out, before anything is drawn: so its picture is painted on another thread, beside the rest of
    // the frame's work on the main thread, rather than on the main thread as it is drawn. A new sheet's panel is the
    // largest picture of its first frame.
    if (isVisible())
        PaintAhead();
}

QImage PlateItem::Render(QSize pixels, double density, const Look& look) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // With a radius of 10, a border of 2 and a density of 2, the border is 4 pixels wide and its
    // outline is inset by 2, with a radius of 20 - 2 = 18.
    const auto outline = [&](double inset) {
        const QRectF box = QRectF(image.rect()).adjusted(inset, inset, -inset, -inset);
        // A border wider than the box makes its sides negative; std::abs keeps the upper bound
        // from falling below 0, as std::clamp requires.
        const double radius =
            std::clamp(look.Radius * density - inset, 0.0, std::abs(std::min(box.width(), box.height())) / 2);
        QPainterPath path;
        path.addRoundedRect(box, radius, radius);
        return path;
    };
    const double border = look.BorderWidth * density;
    QLinearGradient fill(0, 0, 0, pixels.height());
    fill.setStops({{0, look.Color}, {1, look.BottomColor}});
    painter.fillPath(outline(0), look.BottomColor.isValid() ? QBrush(fill) : QBrush(look.Color));
    if (border > 0)
        painter.strokePath(outline(border / 2), QPen(look.BorderColor, border));
    return image;
}

QSize PlateItem::Pixels() const {
    return (size() * PixelDensity()).toSize();
}

QString PlateItem::Key(QSize pixels) const {
    const double density = PixelDensity();
    // An unset bottom colour counts as the top one, and measures are in pixels, so plates that
    // look alike share a picture. Whatever else Render comes to read has to be added here.
    return QString::asprintf("plate %d %d %x %x %x %g %g", pixels.width(), pixels.height(), _Color.rgba(),
                             _BottomColor.isValid() ? _BottomColor.rgba() : _Color.rgba(), _BorderColor.rgba(),
                             _BorderWidth * density, _Radius * density);
}

void PlateItem::PaintAhead() const {
    // The lambda holds copies only, since the item may change or go before it has run.
    if (const QSize pixels = Pixels(); !pixels.isEmpty())
        spades::PaintAhead(Key(pixels), pixels, [pixels, density = PixelDensity(), look = CurrentLook()] {
            return Render(pixels, density, look);
        });
}

bool PlateItem::IsPaintedAhead() const {
    const QSize pixels = Pixels();
    return pixels.isEmpty() || IsCachedOrPainting(Key(pixels));
}

QSGNode* PlateItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    const QSize pixels = Pixels();
    if (pixels.isEmpty() || !isVisible())
        return nullptr;
    return PictureNode(*this, CachedPicture(Key(pixels), [&] {
        ++_PaintedAsDrawn;
        return Render(pixels, PixelDensity(), CurrentLook());
    }));
}

void PlateItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        update();
        polish();
    }
}

} // namespace spades

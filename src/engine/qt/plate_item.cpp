#include "engine/qt/plate_item.h"

#include "engine/qt/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace spades {

PlateItem::PlateItem(QQuickItem* parent) : QQuickItem(parent) {
    PreparePictureItem(*this);
    connect(this, &PlateItem::changed, this, &QQuickItem::update);
    connect(this, &PlateItem::radiusChanged, this, &QQuickItem::update);
}

QImage PlateItem::Render(QSize pixels, double density) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const auto outline = [&](double inset) {
        const QRectF box = QRectF(image.rect()).adjusted(inset, inset, -inset, -inset);
        const double radius =
            std::clamp(_Radius * density - inset, 0.0, std::abs(std::min(box.width(), box.height())) / 2);
        QPainterPath path;
        path.addRoundedRect(box, radius, radius);
        return path;
    };
    const double border = _BorderWidth * density;
    QLinearGradient fill(0, 0, 0, pixels.height());
    fill.setStops({{0, _Color}, {1, _BottomColor}});
    painter.fillPath(outline(0), _BottomColor.isValid() ? QBrush(fill) : QBrush(_Color));
    if (border > 0)
        painter.strokePath(outline(border / 2), QPen(_BorderColor, border));
    return image;
}

QSGNode* PlateItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    const double density = PixelDensity();
    const QSize pixels = (size() * density).toSize();
    if (pixels.isEmpty() || !isVisible())
        return nullptr;
    const QString key = QString::asprintf("plate %d %d %x %x %x %g %g", pixels.width(), pixels.height(), _Color.rgba(),
                                          _BottomColor.isValid() ? _BottomColor.rgba() : _Color.rgba(),
                                          _BorderColor.rgba(), _BorderWidth * density, _Radius * density);
    return PictureNode(*this, CachedPicture(key, [&] { return Render(pixels, density); }));
}

void PlateItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

} // namespace spades

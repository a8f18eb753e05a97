#include "engine/qt/sprite_item.h"

#include "base/log.h"
#include "engine/bundle.h"
#include "engine/qt/host.h"
#include "engine/qt/pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace spades {
namespace {

constexpr QLatin1StringView EmojiPrefix("emoji:");

void PaintEmoji(QPainter& painter, const QString& emoji, QSizeF box) {
    // The font's glyphs are bitmaps of this size, in a cell a quarter wider than its pixel size.
    constexpr int GlyphPixels = 109;
    QFont font("Noto Color Emoji");
    font.setPixelSize(GlyphPixels);
    QImage glyph(136, 128, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter glyphPainter(&glyph);
    glyphPainter.setFont(font);
    glyphPainter.drawText(glyph.rect(), Qt::AlignCenter | Qt::TextDontClip, emoji);
    glyphPainter.end();

    const QImage scaled = glyph.scaled(box.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QPoint(qRound(box.width() - scaled.width()) / 2, qRound(box.height() - scaled.height()) / 2),
                      scaled);
}

void PaintSvg(QPainter& painter, const QString& source, QSizeF box, SpriteItem::Mode mode) {
    constexpr Qt::AspectRatioMode Aspects[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                               Qt::IgnoreAspectRatio};
    QSvgRenderer svg(":/" + source + ".svg");
    QRectF place({}, svg.viewBoxF().size().scaled(box, Aspects[mode]));
    place.moveCenter(QRectF({}, box).center());
    svg.render(&painter, place);
}

void Multiply(QImage& image, QColor tint) {
    const int alpha = tint.alpha();
    const int red = tint.red() * alpha / 255, green = tint.green() * alpha / 255, blue = tint.blue() * alpha / 255;
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                      qAlpha(pixel) * alpha / 255);
}

// Safe on any thread for an SVG that is known to be there. A part is painted as the whole picture is, moved by whole
// pixels, so that its pixels are the whole picture's.
QImage Paint(const QString& source, QSize pixels, SpriteItem::Mode mode, bool known, QRect part) {
    if (part.isNull())
        part = QRect({}, pixels);
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-part.topLeft());
    if (source.startsWith(EmojiPrefix))
        PaintEmoji(painter, source.mid(EmojiPrefix.size()), pixels);
    else if (known)
        PaintSvg(painter, source, pixels, mode);
    return image;
}

} // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : QQuickItem(parent) {
    PreparePictureItem(*this);
    connect(this, &SpriteItem::changed, this, &QQuickItem::update);
    connect(this, &SpriteItem::sourceChanged, this, [this] {
        if (!_Source.isEmpty() && !HasSprite(_Source.toStdString()))
            Log::Warning("There is no sprite \"" + _Source.toStdString() + "\"");
        update();
    });
    // Every change that may need a new picture is looked at once laid out, before anything is drawn.
    for (const auto signal : {&SpriteItem::changed, &SpriteItem::sourceChanged})
        connect(this, signal, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    connect(&Host::Get().Stage(), &QQuickItem::scaleChanged, this, &QQuickItem::polish);
}

// Its base class is yet to leave its parent, and tells of that to those listening.
SpriteItem::~SpriteItem() {
    _SeenWithin = nullptr;
    FollowSeenWithin();
}

QImage SpriteItem::Render(const QString& source, QSize pixels, Mode mode, QRect part) {
    return Paint(source, pixels, mode, HasSprite(source.toStdString()), part);
}

QSize SpriteItem::Pixels() const {
    return (size() * PixelDensity() * _Resolution).toSize();
}

QString SpriteItem::Key(QSize pixels, QRect part) const {
    QString key = QString("%1 %2 %3 ").arg(pixels.width()).arg(pixels.height()).arg(_Mode);
    if (part != QRect({}, pixels))
        key += QString("%1,%2 %3x%4 ").arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height());
    return key + _Source;
}

QRect SpriteItem::Part(QSize pixels) const {
    constexpr double Near = 1e-6;
    const QRect whole({}, pixels);
    // A mirrored part is another part of the picture: those are painted whole.
    if (!_SeenWithin || _Flipped || pixels.isEmpty() || width() <= 0 || height() <= 0)
        return whole;
    QRectF seen;
    if (_SeenWithin == parentItem() && scale() == 1 && rotation() == 0)
        seen = QRectF(-position(), _SeenWithin->size());
    else if (_SeenWithin->isAncestorOf(this))
        seen = mapRectFromItem(_SeenWithin, _SeenWithin->boundingRect());
    else
        return whole;
    seen &= boundingRect();
    if (seen.isEmpty())
        return {};
    // In the picture's own pixels, and one pixel beyond each edge, as the smoothing of the drawn picture reaches a
    // little into the next one.
    const double across = pixels.width() / width(), down = pixels.height() / height();
    const auto edge = [](double at, double perUnit, bool low, int limit) {
        const double pixel = at * perUnit;
        const int within = static_cast<int>(low ? std::floor(pixel + Near) : std::ceil(pixel - Near));
        return std::clamp(within + (low ? -1 : 1), 0, limit);
    };
    const int left = edge(seen.left(), across, true, pixels.width());
    const int right = edge(seen.right(), across, false, pixels.width());
    const int top = edge(seen.top(), down, true, pixels.height());
    const int bottom = edge(seen.bottom(), down, false, pixels.height());
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void SpriteItem::SetSeenWithin(QQuickItem* item) {
    if (_SeenWithin == item)
        return;
    _SeenWithin = item;
    FollowSeenWithin();
    Q_EMIT changed();
}

void SpriteItem::FollowSeenWithin() {
    for (const QMetaObject::Connection& connection : _Following)
        disconnect(connection);
    _Following.clear();
    if (!_SeenWithin)
        return;
    const auto look = [this] {
        update();
        polish();
    };
    _Following.push_back(connect(this, &QQuickItem::parentChanged, this, [this] { FollowSeenWithin(); }));
    for (const auto signal : {&QQuickItem::scaleChanged, &QQuickItem::rotationChanged})
        _Following.push_back(connect(this, signal, this, look));
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        _Following.push_back(connect(_SeenWithin, signal, this, look));
    // The items in between, which lay out once and seldom move.
    for (QQuickItem* step = parentItem(); step && step != _SeenWithin; step = step->parentItem()) {
        for (const auto signal :
             {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged})
            _Following.push_back(connect(step, signal, this, look));
        _Following.push_back(connect(step, &QQuickItem::parentChanged, this, [this] { FollowSeenWithin(); }));
    }
}

QImage SpriteItem::Picture(QSize pixels, QRect part) const {
    const QString key = Key(pixels, part);
    QImage plain = CachedPicture(key, [&] { return Render(_Source, pixels, _Mode, part); });
    if (_Tint == Qt::white && !_Flipped)
        return plain;
    return CachedPicture(_Tint.name(QColor::HexArgb) + (_Flipped ? '<' : '>') + key, [&] {
        QImage image = plain.mirrored(_Flipped, false);
        Multiply(image, _Tint);
        return image;
    });
}

void SpriteItem::updatePolish() {
    // Items are polished before any is drawn, so the pictures of a new screen are painted side by side on other
    // threads while the rest is laid out and synchronised.
    if (isVisible())
        PaintAhead();
}

bool SpriteItem::CanPaintAhead(QSize pixels) const {
    return !_Source.isEmpty() && !pixels.isEmpty() && !_Source.startsWith(EmojiPrefix) &&
           HasSprite(_Source.toStdString());
}

void SpriteItem::PaintAhead() const {
    const QSize pixels = Pixels();
    const QRect part = Part(pixels);
    if (!CanPaintAhead(part.size()))
        return;
    spades::PaintAhead(Key(pixels, part), part.size(), [source = _Source, pixels, mode = _Mode, part] {
        return Paint(source, pixels, mode, true, part);
    });
}

bool SpriteItem::IsPaintedAhead() const {
    const QSize pixels = Pixels();
    const QRect part = Part(pixels);
    return !CanPaintAhead(part.size()) || IsCachedOrPainting(Key(pixels, part));
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    const QSize pixels = Pixels();
    const QRect part = Part(pixels);
    if (_Source.isEmpty() || part.isEmpty() || !isVisible())
        return nullptr;
    // The part lies where it lies in the whole picture drawn over the whole item.
    const double across = width() / pixels.width(), down = height() / pixels.height();
    return PictureNode(*this, Picture(pixels, part),
                       QRectF(part.x() * across, part.y() * down, part.width() * across, part.height() * down));
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size() || (_SeenWithin && now.topLeft() != before.topLeft())) {
        update();
        polish();
    }
}

} // namespace spades

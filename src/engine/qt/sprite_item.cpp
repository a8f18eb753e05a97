#include "engine/qt/sprite_item.h"

#include "base/log.h"
#include "engine/bundle.h"
#include "engine/qt/host.h"
#include "engine/qt/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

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

// Safe on any thread for an SVG that is known to be there.
QImage Paint(const QString& source, QSize pixels, SpriteItem::Mode mode, bool known) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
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

QImage SpriteItem::Render(const QString& source, QSize pixels, Mode mode) {
    return Paint(source, pixels, mode, HasSprite(source.toStdString()));
}

QSize SpriteItem::Pixels() const {
    return (size() * PixelDensity() * _Resolution).toSize();
}

QString SpriteItem::Key(QSize pixels) const {
    return QString("%1 %2 %3 ").arg(pixels.width()).arg(pixels.height()).arg(_Mode) + _Source;
}

QImage SpriteItem::Picture(QSize pixels) const {
    const QString key = Key(pixels);
    QImage plain = CachedPicture(key, [&] { return Render(_Source, pixels, _Mode); });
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
    if (!CanPaintAhead(pixels))
        return;
    spades::PaintAhead(Key(pixels), pixels,
                       [source = _Source, pixels, mode = _Mode] { return Paint(source, pixels, mode, true); });
}

bool SpriteItem::IsPaintedAhead() const {
    const QSize pixels = Pixels();
    return !CanPaintAhead(pixels) || IsCachedOrPainting(Key(pixels));
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    const QSize pixels = Pixels();
    if (_Source.isEmpty() || pixels.isEmpty() || !isVisible())
        return nullptr;
    return PictureNode(*this, Picture(pixels));
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        update();
        polish();
    }
}

} // namespace spades

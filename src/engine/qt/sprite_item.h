#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace spades {

// `Sprite`: an SVG or an emoji, rasterised at the device's resolution when it is first drawn and then cached. To
// animate one, change its scale, not its size.
class SpriteItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER _Source NOTIFY sourceChanged)
    // Multiplies the picture, so a white icon takes this colour.
    Q_PROPERTY(QColor tint MEMBER _Tint NOTIFY changed)
    Q_PROPERTY(bool flipped MEMBER _Flipped NOTIFY changed)
    Q_PROPERTY(Mode mode MEMBER _Mode NOTIFY changed)
    // Above 1 for a picture that is shown scaled up, below 1 for a large blurry one.
    Q_PROPERTY(double resolution MEMBER _Resolution NOTIFY changed)
    // An item, its parent or another ancestor, outside whose bounds no part of it is ever seen, as of a background
    // that reaches past its screen's edges. Only the part within is painted, kept and drawn, at its place.
    Q_PROPERTY(QQuickItem* seenWithin READ SeenWithin WRITE SetSeenWithin NOTIFY changed)

public:
    // A template names the mode by its key, as in mode: "Crop". Read in script, as a template's compiled form reads it,
    // Sprite.Crop would be Qt Quick's own type of that name, which has none.
    enum Mode { Fit, Crop, Stretch };
    Q_ENUM(Mode)

    explicit SpriteItem(QQuickItem* parent = nullptr);
    ~SpriteItem() override;

    // Of the picture painted whole at that many pixels, the part given, or all of it.
    static QImage Render(const QString& source, QSize pixels, Mode mode = Fit, QRect part = {});
    // Starts painting its picture on another thread, at its present size, whether it is shown or not.
    void PaintAhead() const;
    const QString& Source() const { return _Source; }
    // Whether its picture at its present size is cached, or being painted or painted ahead, where it can be.
    bool IsPaintedAhead() const;
    // The part of its whole picture that it paints and draws, in that picture's pixels: all of it, unless only a part
    // can be seen.
    QRect Part(QSize pixels) const;

    // The size of its whole picture, as it is drawn.
    QSize Pixels() const;

    QQuickItem* SeenWithin() const { return _SeenWithin; }
    void SetSeenWithin(QQuickItem* item);

Q_SIGNALS:
    void sourceChanged();
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    // Emoji stay on the main thread, as fonts are its own.
    bool CanPaintAhead(QSize pixels) const;
    QString Key(QSize pixels, QRect part) const;
    QImage Picture(QSize pixels, QRect part) const;
    // Looks again at the part seen whenever the place of this item within the one it is seen within may change.
    void FollowSeenWithin();

    QString _Source;
    QColor _Tint = Qt::white;
    bool _Flipped = false;
    Mode _Mode = Fit;
    double _Resolution = 1;
    QPointer<QQuickItem> _SeenWithin;
    std::vector<QMetaObject::Connection> _Following;
};

} // namespace spades

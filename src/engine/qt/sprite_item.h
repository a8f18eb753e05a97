#pragma once

#include <QImage>
#include <QQuickItem>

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

public:
    enum Mode { Fit, Crop, Stretch };
    Q_ENUM(Mode)

    explicit SpriteItem(QQuickItem* parent = nullptr);

    static QImage Render(const QString& source, QSize pixels, Mode mode = Fit);
    // Starts painting its picture on another thread, at its present size, whether it is shown or not.
    void PaintAhead() const;
    const QString& Source() const { return _Source; }
    // Whether its picture at its present size is cached, or being painted or painted ahead, where it can be.
    bool IsPaintedAhead() const;

Q_SIGNALS:
    void sourceChanged();
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    QSize Pixels() const;
    // Emoji stay on the main thread, as fonts are its own.
    bool CanPaintAhead(QSize pixels) const;
    QString Key(QSize pixels) const;
    QImage Picture(QSize pixels) const;

    QString _Source;
    QColor _Tint = Qt::white;
    bool _Flipped = false;
    Mode _Mode = Fit;
    double _Resolution = 1;
};

} // namespace spades

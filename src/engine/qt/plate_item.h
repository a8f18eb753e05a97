#pragma once

#include <QColor>
#include <QQuickItem>

namespace spades {

// `Plate`: a rounded rectangle with an optional border and vertical gradient. Qt's own Rectangle shows seams and rough
// corners under the software renderer once it is scaled, as everything on the stage is.
class PlateItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER _Color NOTIFY changed)
    // By default the same as `color`.
    Q_PROPERTY(QColor bottomColor MEMBER _BottomColor NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER _BorderColor NOTIFY changed)
    Q_PROPERTY(double borderWidth MEMBER _BorderWidth NOTIFY changed)
    Q_PROPERTY(double radius MEMBER _Radius NOTIFY radiusChanged)

public:
    explicit PlateItem(QQuickItem* parent = nullptr);

    // Starts painting its picture on another thread, at its present size, whether it is shown or not.
    void PaintAhead() const;
    // Whether its picture at its present size is cached, or being painted or painted ahead, where it has one.
    bool IsPaintedAhead() const;
    // How many plates' pictures were painted on the main thread as they were drawn, since the start.
    static int PaintedAsDrawn() { return _PaintedAsDrawn; }

Q_SIGNALS:
    void changed();
    void radiusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    // What its picture is painted from, copied for another thread.
    struct Look {
        QColor Color, BottomColor, BorderColor;
        double BorderWidth = 0, Radius = 0;
    };
    static QImage Render(QSize pixels, double density, const Look& look);
    Look CurrentLook() const { return {_Color, _BottomColor, _BorderColor, _BorderWidth, _Radius}; }
    QSize Pixels() const;
    QString Key(QSize pixels) const;

    static inline int _PaintedAsDrawn = 0;
    QColor _Color = Qt::transparent;
    QColor _BottomColor;
    QColor _BorderColor;
    double _BorderWidth = 0;
    double _Radius = 0;
};

} // namespace spades
